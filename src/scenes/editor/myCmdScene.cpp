/*
 * Runs the editing of one scene: it loads the scene, lists its steps and passes the user's presses
 * on to it. scene_ holds the steps; cmdList and the rows are copies that buildList() makes again
 * after a change, index for index. The selection is kept as a step's key, so it outlasts the rows.
 * A lit btnPlay means that a test is running, and during it the ticks, not taps, decide which row
 * is lit. Add hides the editor and leaves the app to recording_, whose end brings the list back.
 */
#include "scenes/editor/myCmdScene.h"

#include "scenes/editor/RowTools.h"
#include "scenes/editor/StepList.h"
#include "scenes/editor/myDisplayDelay.h"
#include "scenes/editor/myLabelScene.h"
#include "scenes/model/mySceneFunction.h"
#include "shell/services/Txt.h"

#include <algorithm>

namespace lumo {
namespace {

constexpr QRectF card = EditorCard::rect;
constexpr QRectF listWindow = card.adjusted(0, 65, 0, -60);
constexpr double buttonsY = card.bottom() - 31;

// Milliseconds for either unit: 0.2 s where the scene counts in milliseconds, otherwise a full
// second.
double delayStepMs(DelayUnit unit)
{
    return unit == DelayUnit::milliseconds ? 200 : 1000;
}

} // namespace

// scene_ starts with a fresh mySceneFunction, so that stopTest() and the destructor have an object
// to call before the first initCmd().
myCmdScene::myCmdScene(double w, double h)
    : EditorPanel(w, h), title_(content.addPart<myLabelScene>("title")),
      list_(content.addPart<StepList>("list", listWindow)), btnAdd(addButton(fond, "btnAdd", 50, buttonsY)),
      btnClear(addButton(fond, "btnClear", 130, buttonsY)), btnPlay(addButton(fond, "btnPlay", 210, buttonsY)),
      btnSave(addButton(fond, "btnSave", card.right() - 130, buttonsY)),
      btnCancel(addButton(fond, "btnCancel", card.right() - 50, buttonsY)),
      playTime_(fond.addPart<myDisplayDelay>("playTime")), tools_(fond.addPart<RowTools>("tools")),
      scene_(std::make_shared<mySceneFunction>())
{
    // Over the bars too, where a stray tap would open another page and drop the unsaved steps.
    dim(4 * QSizeF(Globals.stage_width, Globals.stage_height));
    title_.setPosition(28, 25);
    playTime_.setPosition(240, buttonsY);
    tools_.setPosition(card.center().x(), buttonsY);
    addColumnTitles();
    wireButtons();
    showIdle();
    setText();
    Globals.addLangElem(*this);
}

// The scene is shared and may outlive the editor, while its slots capture this.
myCmdScene::~myCmdScene()
{
    scene_->clearSlots();
}

void myCmdScene::addColumnTitles()
{
    Node& mcLabel = fond.addPart("mcLabel");
    for (const QRectF& column : myLineScene_V2::columns) {
        const QRectF box(StepList::rowsLeft + column.left(), listWindow.top() - 22, column.width(), 20);
        const std::string name = "texte_" + std::to_string(columnTitles_.size() + 1);
        columnTitles_.push_back(&mcLabel.addPart<Text>(name, box, TextStyle{Look::smallText}));
    }
    Node& mcLine = fond.addPart("mcLine");
    for (const double y : {listWindow.top(), listWindow.bottom()})
        mcLine.add<Shape>(QRectF(12, y, card.width() - 24, Look::hairline)).setOpacity(0.6);
    codeCouleur.setElemColor(mcLabel, codeCouleur.gris_5);
    codeCouleur.setElemColor(mcLine, codeCouleur.gris_5);
}

// Add, Play and Save stay lit as a sign of state, so their handlers set the colour; Clear and
// Cancel light only while pressed.
void myCmdScene::wireButtons()
{
    btnAdd.f_onPress = [this] { pressAdd(); };
    btnClear.lightWhilePressed([this] { clearScene(); });
    btnPlay.f_onPress = [this] { togglePlay(); };
    btnSave.f_onPress = [this] { save(); };
    btnCancel.lightWhilePressed([this] { cancel(); });
    list_.onRowTap = [this](const myLineScene_V2* row) { tapRow(row); };
    tools_.onDelay = [this](int direction) { changeDelay(direction); };
    tools_.onDelete = [this] { deleteStep(); };
    recording_.onEnd = [this] { endRecording(); };
}

void myCmdScene::setText()
{
    btnSave.setCaption(Txt.t_btn_1);
    btnCancel.setCaption(Txt.t_btn_2);
    btnAdd.setCaption(Txt.t_btn_7);
    btnPlay.setCaption(Txt.t_btn_6);
    btnClear.setCaption(Txt.t_btn_4);
    tools_.setText();
    // Needs a title for each of these five texts, so the constructor calls addColumnTitles()
    // first.
    auto title = columnTitles_.begin();
    for (const QString& text : {Txt.scene_t1, Txt.scene_t2, Txt.scene_t3, Txt.scene_t4, Txt.scene_t5})
        (*title++)->setText(text);
}

void myCmdScene::initCmd(const QString& name, const QString& sceneID, bool open)
{
    // A fade that is under way is turned round from where it is.
    if (open && fade.running())
        dropRows();
    else
        removeElem();
    // A key from the previous scene must not select a step in this one.
    selected_.reset();
    recording_.rememberPage();
    ID = sceneID;
    title_.setTexte(name);
    if (open)
        fade.open();
    fond.setColor(State::unselect);
    btnSave.setColor(State::unselect);
    btnSave.mcFocus.setVisible(false);
    Globals.ID_Scene_Elem.clear();
    loadScene();
}

void myCmdScene::loadScene()
{
    // The last scene may live on, and its late answer must not land in this list.
    scene_->clearSlots();
    scene_ = mySceneFunction::makeCurrent();
    scene_->updateList = [this](const SceneModel&) {
        btnSave.setColor(State::unselect);
        buildList();
    };
    scene_->affDisplayDelay = [this](int tick, std::optional<int> n) { showTick(tick, n); };
    scene_->play_complete = [this] { showIdle(); };
    scene_->loadScene(ID);
}

void myCmdScene::f_close()
{
    fade.close();
}

void myCmdScene::removeElem()
{
    dropRows();
    fade.reset();
}

void myCmdScene::dropRows()
{
    stopTest();
    cmdList.clear();
    list_.clear();
    tools_.setVisible(false);
    tools_.unlightShift();
}

void myCmdScene::buildList()
{
    cmdList = listSteps(scene_->param);
    list_.show(cmdList, scene_->unit());
    btnSave.mcFocus.setVisible(scene_->unsaved());

    // A changed delay may have given the step a new index, so its key is looked up again. Without
    // a selected step, or during a test, the tools are hidden.
    const auto index = selectedIndex();
    if (!index || btnPlay.select)
        return tools_.setVisible(false);
    const myLineScene_V2& row = *list_.row(int(*index));
    list_.light(&row);
    list_.bringIntoView(row);
    tools_.showDelay(row.delayText());
}

std::optional<size_t> myCmdScene::selectedIndex() const
{
    const auto found = std::ranges::find_if(cmdList, [&](const auto& step) { return step.p_scene.key() == selected_; });
    return found == cmdList.end() ? std::optional<size_t>() : size_t(found - cmdList.begin());
}

void myCmdScene::tapRow(const myLineScene_V2* row)
{
    if (btnPlay.select)
        return;
    if (row && !row->select) {
        selected_ = cmdList[size_t(row->ID)].p_scene.key();
        tools_.showDelay(row->delayText());
        return list_.light(row);
    }
    if (row) {
        selected_.reset();
        tools_.unlightShift();
        tools_.setVisible(false);
    }
    list_.light(nullptr);
}

void myCmdScene::changeDelay(int direction)
{
    const auto first = selectedIndex();
    if (!first)
        return;
    const DelayUnit unit = scene_->unit();
    // With Shift the steps below move too. Each stops at zero by itself: lowered by 200 ms, delays
    // of 100 and 400 become 0 and 200. fmax() also turns a result that is not a number into 0.
    for (size_t n = *first; n < (tools_.shifting() ? cmdList.size() : *first + 1); ++n) {
        const SceneElement& step = cmdList[n].p_scene;
        scene_->setDelay(step, std::fmax(0, delayedBy(step.delay, direction * delayStepMs(unit), unit)));
    }
    buildList();
}

void myCmdScene::deleteStep()
{
    if (const auto index = selectedIndex()) {
        scene_->deleteObj(*selected_);
        selected_.reset();
        // The next step takes over the selection, or the one before at the end of the list: of
        // three steps, deleting index 0 selects 1, and deleting index 2 selects 1 as well. cmdList
        // must still hold the deleted step here.
        if (cmdList.size() > 1)
            selected_ = cmdList[*index + 1 < cmdList.size() ? *index + 1 : *index - 1].p_scene.key();
    }
    tools_.unlightShift();
    buildList();
}

void myCmdScene::togglePlay()
{
    tools_.setVisible(false);
    tools_.unlightShift();
    if (btnPlay.select)
        return stopTest();
    btnPlay.setColor(State::select);
    playTime_.setVisible(true);
    scene_->startPlay();
    list_.scrollToTop();
}

void myCmdScene::showTick(int tick, std::optional<int> n)
{
    playTime_.setDelay(playTimeText(tick));
    // A tick without n moves only the time and leaves the last row lit.
    if (const myLineScene_V2* row = n ? list_.row(*n) : nullptr) {
        list_.light(row);
        list_.bringIntoView(*row);
    }
}

void myCmdScene::showIdle()
{
    btnPlay.setColor(State::unselect);
    playTime_.setVisible(false);
}

// Also called when no test is running. A test that ends by itself comes through play_complete to
// showIdle() instead.
void myCmdScene::stopTest()
{
    scene_->stopPlay();
    showIdle();
}

void myCmdScene::pressAdd()
{
    if (btnAdd.select)
        return btnAdd.setColor(State::unselect);
    stopTest();
    btnAdd.setColor(State::select);
    scene_->delayMax = largestDelay(cmdList);
    // Tells cancel() that the page behind the editor has to be opened again.
    modification = true;
    setVisible(false);
    recording_.start(scene_);
}

void myCmdScene::endRecording()
{
    // Whatever has closed it meanwhile, the recorded steps must come back into sight.
    fade.openAtOnce();
    btnAdd.setColor(State::unselect);
    buildList();
}

void myCmdScene::clearScene()
{
    stopTest();
    scene_->resetAll();
    buildList();
}

void myCmdScene::save()
{
    stopTest();
    // A scene that is not loaded is fetched again and not saved, so an unread scene is not
    // overwritten.
    if (!scene_->loaded())
        return scene_->retryLoad();
    btnSave.setColor(State::select);
    scene_->saveScene(title_.txt.text());
}

void myCmdScene::cancel()
{
    stopTest();
    // exchange() clears the flag as it reads it, so a second Cancel does not reopen the page
    // again.
    if (std::exchange(modification, false))
        recording_.reopenPage(false);
    f_close();
    f_closed();
}

} // namespace lumo
