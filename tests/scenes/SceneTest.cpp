/*
 * Tests the scene model against a box without pages: loading, recording, playing and saving.
 * keep() puts a scene into the box, load() and save() make the round trip and let it settle, and
 * record() adds a step as a tapped control would. A run is checked by the lines that reach the box
 * and by the callbacks for ticks and completion. Several tests change the shared Globals, or the
 * current scene, between a request and its answer, because a scene must hold on to its own type,
 * unit and edits.
 */
#include "box/services/SceneService.h"
#include "connections/WithBox.h"
#include "scenes/model/mySceneFunction.h"

namespace lumo {
namespace {

using box::SceneService;
using testing::ElementsAre;
using testing::IsEmpty;
using Label = SceneRecorder::LabelType;

class Scene : public WithBox {
protected:
    Scene()
    {
        Globals.box_Port = QString::number(box.httpPort());
        connect();
    }

    SceneService::Scene& kept(const QString& ID = "1", SceneService::Kind kind = SceneService::OfTile)
    {
        return box.service<SceneService>().scene(kind, ID);
    }

    /// Step n belongs to function n and writes n.
    void keep(const QString& version, const QStringList& delays, const QString& ID = "1")
    {
        kept(ID) = {.version = version};
        for (const QString& delay : delays) {
            const QString n = QString::number(kept(ID).steps.size() + 1);
            kept(ID).steps.push_back({{"ID_fct", n},
                                      {"ID_cmd", "0"},
                                      {"ID_model", "0"},
                                      {"interface", "0"},
                                      {"cmd", "SE 1/1/1=" + n},
                                      {"delay", delay}});
        }
    }

    void load(const QString& ID = "1")
    {
        scene->loadScene(ID);
        sandbox.settle();
    }

    void save(const QString& name = "Name")
    {
        scene->saveScene(name);
        sandbox.settle();
    }

    void record(const QString& function, const QString& panel, const QString& control, double dt = 0)
    {
        // Function and panel reach the scene through Globals, which keep these values after the
        // call; a later direct call on the scene uses them too.
        Globals.ID_Fonction = function;
        Globals.ID_Cmd = panel;
        const QString command = QString("SE %1/%2/%3=1").arg(function, panel, control);
        scene->setBtnFunction(control, true, Label::txt, "ON", "0", "1.001", command, dt);
    }

    /// "value@milliseconds" for each write that the box has received since that time.
    QStringList writesSince(qint64 start)
    {
        QStringList writes;
        for (const box::ReceivedLine& line : box.line().record()) {
            if (line.text.startsWith("SE "))
                writes << line.text.section('=', 1) + '@' + QString::number(line.at - start);
        }
        // Lines already looked at are dropped, so the next case starts with an empty record.
        box.clearRecord();
        return writes;
    }

    std::shared_ptr<mySceneFunction> scene = mySceneFunction::makeCurrent();
};

TEST_F(Scene, EachStepIsSentOnceAtTheFirstTickAtOrAfterItsDelay)
{
    // Ticks are 100 ms apart, so 250 waits for tick 3 at 300, while 1.1 s must land on tick 11 and
    // not slip to 12. A negative delay counts as zero, and one that is no number drops its step.
    // An empty scene still ticks once and completes.
    const struct {
        QString version;
        QStringList delays;
        QStringList writes;
        qint64 end;
        /// "tick:row" for each tick that sent something; these steps have no row.
        QStringList rows;
    } cases[] = {
        {"2.0", {"900", "0", "250"}, {"2@0", "3@300", "1@900"}, 900, {"0:0", "3:0", "9:0"}},
        {"", {"0", "1.5", "1.1"}, {"1@0", "3@1100", "2@1500"}, 1500, {"0:0", "11:0", "15:0"}},
        {"2.0", {"-5", "never", "0"}, {"1@0", "3@0"}, 0, {"0:0"}},
        {"2.0", {}, {}, 0, {}},
    };
    for (const auto& [version, delays, writes, end, rows] : cases) {
        SCOPED_TRACE(delays.join(' ').toStdString());
        keep(version, delays);
        const qint64 start = Clock::now();
        std::vector<qint64> ends;
        int ticks = 0;
        QStringList shown;
        scene->affDisplayDelay = [&](int tick, std::optional<int> n) {
            ++ticks;
            if (n)
                shown << QString("%1:%2").arg(tick).arg(*n);
        };
        scene->play_complete = [&] { ends.push_back(Clock::now() - start); };
        scene->loadAndExecScene("1");
        sandbox.advance(3000);
        EXPECT_EQ(writesSince(start), writes);
        // A single element means that play_complete ran once, together with the last step,
        // although the clock went on to 3000.
        EXPECT_THAT(ends, ElementsAre(end));
        EXPECT_EQ(ticks, end / 100 + 1);
        EXPECT_EQ(shown, rows);
        EXPECT_EQ(Globals.scene_version, version.isEmpty() ? "1.0" : version);
    }
}

TEST_F(Scene, ATickSendsEveryPieceByFunctionAndPanelAndReportsTheLastRow)
{
    load();
    record("1", "1", "1", 200);
    record("2", "1", "1", 200);
    record("1", "2", "1", 200);
    record("1", "1", "2", 200);
    record("3", "1", "1", 900);
    // Without the step at 900 the run ends at 200 ms, hence three reports below, for ticks 0, 1
    // and 2.
    scene->deleteObj({"3", "1", "1"});
    // The bar separates two commands, and each goes out as a line of its own.
    scene->param.find({"2", "1", "1"})->cmd = "SE 2/1/1=1|SE 2/1/2=1";
    scene->param.find({"1", "1", "2"})->n = 7;
    scene->param.find({"2", "1", "1"})->n = 2;

    std::vector<std::optional<int>> rows;
    scene->affDisplayDelay = [&](int, std::optional<int> n) { rows.push_back(n); };
    scene->startPlay();
    // The step for 2/1/1 was recorded second but goes out last, after both panels of function 1.
    // The row reported is nevertheless 7, the largest n of the tick, not the 2 of the step sent
    // last.
    EXPECT_THAT(newLines(2000), ElementsAre("SE 1/1/1=1", "SE 1/1/2=1", "SE 1/2/1=1", "SE 2/1/1=1", "SE 2/1/2=1"));
    EXPECT_THAT(rows, ElementsAre(std::nullopt, std::nullopt, 7));
}

TEST_F(Scene, ARunOutlivesItsOwnerAndKeepsItsUnitWhenAnotherSceneIsLoaded)
{
    keep("2.0", {"0", "400", "800"});
    keep("", {}, "2");
    const qint64 start = Clock::now();
    // Watches the scene without owning it. Once the next makeCurrent() replaces the fixture's
    // pointer, the run itself has to keep the scene alive, and must let go of it at the end.
    const std::weak_ptr playing = scene;
    scene->loadAndExecScene("1");
    scene = mySceneFunction::makeCurrent();
    sandbox.advance(200);
    // Loading this scene switches the global version to seconds. A run that read its unit from
    // there would take 400 for 400 seconds and miss the times expected below.
    load("2");
    ASSERT_EQ(Globals.scene_version, "1.0");

    sandbox.advance(2000);
    EXPECT_THAT(writesSince(start), ElementsAre("1@0", "2@400", "3@800"));
    EXPECT_TRUE(playing.expired());
}

TEST_F(Scene, ARunEndsWhenAnotherProjectIsChosen)
{
    keep("2.0", {"0", "400"});
    scene->loadAndExecScene("1");
    EXPECT_THAT(newLines(200), ElementsAre("SE 1/1/1=1"));
    // The step at 400 falls inside the next wait, so silence there shows that the change of
    // project ended the run.
    ++Globals.prj_id;
    EXPECT_THAT(newLines(1000), IsEmpty());
}

TEST_F(Scene, APlayThatIsStoppedBeforeItsAnswerDoesNotStart)
{
    keep("2.0", {"0"});
    scene->loadAndExecScene("1");
    scene->stopLoadAndExecScene();
    EXPECT_THAT(newLines(1000), IsEmpty());
    // Stopping cancels the play but not the load: the step still arrives.
    EXPECT_EQ(scene->param.steps.size(), 1);
}

TEST_F(Scene, AControlHasOneStepWhoseDelayCountsFromTheBase)
{
    // The time passed to record() is in milliseconds under both versions and is converted to the
    // scene's unit: 2.0 s and 300 ms give 2.3, while 600 and 300 give 900.
    for (const auto& [version, base, delay] : {std::tuple("", 2.0, 2.3), std::tuple("2.0", 600.0, 900.0)}) {
        keep(version, {});
        scene->resetAll();
        load();
        scene->delayMax = base;
        record("4", "5", "6");
        // The same three IDs again, so this replaces the delay of the step above. The base stays
        // where it was, as the slider's delay shows.
        record("4", "5", "6", 300);
        // A button without a panel or a function, marked by -1, is not recorded. The slider below
        // takes over function -1 and panel 5 from Globals and is kept all the same. Its label
        // loses the apostrophes.
        record("4", "-1", "6");
        record("-1", "5", "6");
        scene->setSliderFunction("7", true, "l'été d'or", "40", "0", "5.001", "SE 1/1/1=66");

        ASSERT_EQ(scene->param.steps.size(), 2);
        EXPECT_EQ(scene->param.find({"4", "5", "6"})->delay, delay);
        const SceneElement& slider = *scene->param.find({"-1", "5", "7"});
        EXPECT_EQ(slider.delay, base);
        EXPECT_EQ(slider.label_param, "lété dor");
    }
}

TEST_F(Scene, ASaveGoesWhereTheSceneCameFromWhateverPageIsOpenByThen)
{
    // The name is escaped before it goes into the XML: é becomes %E9, and the euro sign, which
    // does not fit in one byte, becomes %u20AC.
    const QByteArray named =
        "<Name>Th%E9%20%22%26%3C%20%u20AC</Name><ID_scene>12</ID_scene><visu_version>2.0</visu_version>";
    const struct {
        SceneType type;
        // For timer_2 one ID carries two numbers: "12,3" is split into timer 12 and action 3, and
        // neither name nor version is sent in its head.
        QString ID;
        QString service;
        QByteArray form;
        QByteArray head;
    } cases[] = {
        {SceneType::scene, "12", "Scene", "ID=12&version_visu=2.0", named},
        {SceneType::timer, "12", "SceneTimer", "ID=12&version_visu=2.0", named},
        {SceneType::timer_2, "12,3", "SceneTimerWeek", "ID_Timer=12&ID_Action=3",
         "<ID_Timer>12</ID_Timer><ID_Action>3</ID_Action>"},
    };
    for (const auto& [type, ID, service, form, head] : cases) {
        scene = mySceneFunction::makeCurrent();
        Globals.Scene_Type = type;
        load(ID);
        // The page type changes between load and save, so the save must use the type remembered
        // from the load.
        Globals.Scene_Type = type == SceneType::scene ? SceneType::timer_2 : SceneType::scene;
        Globals.ID_Fonction = "4";
        Globals.ID_Cmd = "5";
        scene->setBtnFunction("6", true, Label::txt, "é & <b", "0", "1.001", "SE 1/1/1=1", 1.5);
        save("Thé \"&< €");

        EXPECT_EQ(box.requests("/common-tavi/load" + service + ".php").at(0).body, form);
        const XmlElement sent =
            XmlDocument::parse(box.requests("/common-tavi/save" + service + ".php").at(0).body).root;
        const QByteArray expected =
            "<xml><version>2.0</version>" + head +
            "<elem><ID_fct>4</ID_fct><ID_cmd>5</ID_cmd><ID_model>6</ID_model><label_type>txt</label_type>"
            "<label_param>é &amp; &lt;b</label_param><valeur/><interface>0</interface><cmd>SE 1/1/1=1</cmd>"
            "<DPT>1.001</DPT><delay>1.5</delay></elem></xml>";
        // Both sides are parsed and written again, so a difference in notation such as an empty
        // element in long or short form does not matter.
        EXPECT_EQ(sent.serialise(), XmlDocument::parse(expected).root.serialise());
        // Escaping applies to what is sent; the label in memory stays as it was entered.
        EXPECT_EQ(scene->param.steps.at(0).label_param, "é & <b");
        EXPECT_FALSE(scene->param.steps.at(0).newFct);
    }
}

TEST_F(Scene, AnAnswerThatIsNoSceneChangesNothing)
{
    keep("2.0", {"0"});
    load();
    // Set after the good load, so a refused answer that still refreshed the list would fail the
    // test.
    scene->updateList = [](const SceneModel&) { ADD_FAILURE(); };
    record("4", "5", "6");
    for (const box::Reply& reply : {box::Reply{""},
                                    {"OK"},
                                    {"<xml><object"},
                                    {"<html><p>Busy</p></html>"},
                                    {"<error>Locked</error>"},
                                    box::Reply::error(500)}) {
        SCOPED_TRACE(reply.body.toStdString());
        box.http().serve(SceneService::savePath(), reply);
        box.http().serve(SceneService::loadPath(), reply);
        save();
        EXPECT_EQ(scene->param.steps.size(), 2);

        // A fresh scene gets the same reply to a load and must not take it for an empty scene.
        const auto other = mySceneFunction::makeCurrent();
        other->loadScene("1");
        sandbox.settle();
        EXPECT_FALSE(other->loaded());
    }
    // Even well-formed XML with the right root is no confirmation when it is empty, so the steps
    // still count as unsaved.
    box.http().serve(SceneService::savePath(), {"<xml/>"});
    save();
    EXPECT_TRUE(scene->unsaved());
}

TEST_F(Scene, ALateAnswerKeepsWhatWasEditedMeanwhile)
{
    keep("2.0", {"0"});
    box.http().setFault("*", {box::HttpFault::Late, 1000});
    load();
    record("4", "5", "6", 300);
    // The load is still under way, so this save sends nothing. When the answer arrives, its step
    // is put before the recorded one, which keeps its delay.
    save();
    sandbox.advance(1000);
    EXPECT_THAT(box.requests(SceneService::savePath()), IsEmpty());
    ASSERT_EQ(scene->param.steps.size(), 2);
    EXPECT_EQ(scene->param.steps[1].delay, 300);

    save();
    // Changes the step while the save is pending. The box gets 300, the value at the time of the
    // save, and its answer must neither undo the 700 nor mark it as saved.
    scene->setDelay({"4", "5", "6"}, 700);
    sandbox.advance(1000);
    EXPECT_EQ(kept().steps.at(1)["delay"], "300");
    EXPECT_EQ(scene->param.steps[1].delay, 700);
    EXPECT_TRUE(scene->unsaved());
}

} // namespace
} // namespace lumo
