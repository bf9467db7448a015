/*
 * Runs the settings panel by moving values between the fields, Globals and the stored rows. Saving
 * reads the fields into Globals or the current row, writes that row, reads all rows again and
 * shows the result, so one round trip refreshes everything. ID is the position of the shown
 * project in config_Array and n_page tells what the fields mean, so a change of either has to come
 * after the save. A synchronisation locks the screen from startSyncro until a final phase reaches
 * affStatus.
 */
#include "data/settings/myParameter_AIR.h"

#include "connections/myConnections.h"
#include "data/store/SQLite_lumovex.h"
#include "navigation/myLogoNav.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Numbers.h"
#include "platform/Touch.h"
#include "shell/services/Globals.h"
#include "shell/services/Txt.h"

namespace lumo {
namespace {

/// The columns that the rest of the app reads in `Globals`, besides the number, the language and the time.
constexpr std::pair<QString ConfigRow::*, QString GlobalState::*> mirrors[] = {
    {&ConfigRow::name, &GlobalState::prj_name},
    {&ConfigRow::IP_box, &GlobalState::box_IP},
    {&ConfigRow::IP_port, &GlobalState::box_Port},
    {&ConfigRow::user, &GlobalState::user},
    {&ConfigRow::pwd, &GlobalState::pwd},
    {&ConfigRow::homepage_id, &GlobalState::Homepage_ID},
    {&ConfigRow::homepage_type, &GlobalState::Homepage_Type},
    {&ConfigRow::homepage_name, &GlobalState::Homepage_Name},
};

// A device language that the panel does not offer falls back to English.
ConfigRow newProject(qint64 id, int index)
{
    const QString spoken = Device::language();
    const bool known = std::ranges::any_of(SettingsForm::languages, [&](const char* code) { return spoken == code; });
    return ConfigRow::defaultRow(id, index, known ? spoken : "en");
}

/// Stars stand for a password that was not typed anew.
void takePassword(QString& password, const TextInput& field)
{
    if (!field.text().startsWith('*'))
        password = field.text();
}

// A time of 0 stands for no synchronisation yet and is shown as nothing.
QString setTimeString(qint64 time)
{
    return time == 0 ? QString() : QDateTime::fromMSecsSinceEpoch(time).toString("d.M.yyyy  H:mm:ss");
}

StatusLine::Tone toneOf(bool succeeded)
{
    return succeeded ? StatusLine::success : StatusLine::failure;
}

} // namespace

myParameter_AIR::myParameter_AIR()
{
    // Both stores must exist before the first loadParameters, which reads the rows and switches
    // myDB to the shown project's file. Until then config_Array is empty and shownRow throws, so
    // no key may be used before it.
    Globals.myDBConfig = std::make_shared<SQLite_myConfig>();
    Globals.myDB = std::make_shared<SQLite_lumovex>(SQLite_lumovex::fileName(0));
    syncro_.affStatus = std::bind_front(&myParameter_AIR::affStatus, this);
    remoteAccess_.onAnswer = [this](const QString& text, bool succeeded) {
        form_.mcAffConnect->show(text, toneOf(succeeded));
    };
    wireZones();
    setText();
    Globals.addLangElem(*this);
}

myParameter_AIR::~myParameter_AIR()
{
    // A synchronisation that is still running has not come to endSyncro, so its hold on the device
    // is released here.
    if (syncro_flag)
        Device::setKeepAwake(false);
}

void myParameter_AIR::wireZones()
{
    // The count must follow the drawing: mcZn1 to mcZn4 are the fields and mcZn5 to mcZn7 the
    // languages.
    int number = 0;
    const auto nextZone = [&number] { return "mcZn" + std::to_string(++number); };
    for (TextInput* field : form_.fields)
        onField(nextZone(), [field] { field->focus(); });
    for (const char* code : SettingsForm::languages)
        onKey(nextZone(), [this, code] { chooseLanguage(code); });
    onField("mcZn8", [this] { setPageHomepage(); });
    onKey("mcZn9", [this] { n_page == 1 ? startSyncro() : startConnect(); });

    onField("mcZn_prj_Name", [this] { form_.name->focus(); });
    onKey("mcZn_prj_Back", [this] { stepProject(-1); });
    onKey("mcZn_prj_Next", [this] { stepProject(1); });
    onKey("mcZnBtnAdd", [this] { addProject(); });
    onKey("mcZnBtnRemove", [this] { removeProject(); });
    onKey("mcZnBtnSave", [this] { saveParameters(); });
    form_.btnBack->onPress = [this] { turnPage(-1); };
    form_.btnNext->onPress = [this] { turnPage(1); };
}

void myParameter_AIR::onKey(const std::string& zoneName, std::function<void()> action)
{
    onField(zoneName, [this, action = std::move(action)] {
        // The first key pressed subscribes to releases, and later presses find that subscription
        // active and keep it.
        if (!releaseWatch_.active())
            releaseWatch_ = Touch::onRelease([this](Release) { form_.markZone(nullptr); });
        action();
    });
}

void myParameter_AIR::onField(const std::string& zoneName, std::function<void()> action)
{
    Node& zone = form_.zone(zoneName);
    // The mark is set before the action runs, so an action may clear it again, as saveParameters
    // does for mcZn8.
    zone.onPress = [this, &zone, action = std::move(action)] {
        form_.markZone(&zone);
        action();
    };
}

void myParameter_AIR::chooseLanguage(const QString& code)
{
    // The language must be in Globals before the save, since writeRow takes it from there.
    Globals.setLang(code);
    saveParameters();
}

void myParameter_AIR::turnPage(int step)
{
    // Saves while n_page still tells what the fields hold. After the step, the box's IP would be
    // filed as SN_Box.
    saveParameters();
    n_page += step;
    setParameters();
}

void myParameter_AIR::stepProject(int step)
{
    Globals.flagParamSelectPrj = true;
    saveParameters();
    // The save above still belongs to the old ID. At either end the clamp keeps the project: with
    // three of them, 2 + 1 stays 2. readRows sees to it that there is at least one.
    ID = std::clamp(ID + step, 0, Globals.nbr_prj - 1);
    setParameters();
}

void myParameter_AIR::addProject()
{
    // The new row goes after the last one, while its id is one above the last row's id: rows with
    // the ids 0 and 2 give position 2 and id 3.
    ID = Globals.nbr_prj;
    n_page = 1;
    Globals.myDBConfig->replace(newProject(config_Array.back().id + 1, ID));
    readRows();
}

void myParameter_AIR::removeProject()
{
    ID = 0;
    n_page = 1;
    // Globals.prj_id still names the project to remove, whatever ID says, until readRows loads
    // another. If it was the last one, readRows makes a new first project.
    Globals.myDBConfig->remove(Globals.prj_id);
    SQLite_lumovex::deleteDB(SQLite_lumovex::fileName(Globals.prj_id));
    readRows();
}

bool myParameter_AIR::loadParameters()
{
    // readRows has to run first: it points myDB at the shown project's file, which isUsable is
    // then asked about. A row that was only just made counts as nothing to load.
    if (!readRows() || !Globals.myDB->isUsable())
        return false;
    // The power has failed between the end of the first synchronisation and the storing of its time.
    if (Globals.syncro == 0) {
        Globals.syncro = Clock::now();
        writeRow();
    }
    return true;
}

void myParameter_AIR::saveParameters()
{
    // A field's mark may outlast the release, so the home-page field loses its mark here.
    form_.zone("mcZn8").setOpacity(0);
    readFields();
    writeRow();
}

bool myParameter_AIR::readRows()
{
    config_Array = Globals.myDBConfig->rows();
    const bool found = !config_Array.empty();
    // The new row goes both into config_Array and into the store, so the code below finds at least
    // one row.
    if (!found)
        Globals.myDBConfig->replace(config_Array.emplace_back(newProject(0, 0)));
    Globals.nbr_prj = int(config_Array.size());
    // After a removal ID may point past the end: 2 with two rows left becomes 1.
    ID = std::min(ID, Globals.nbr_prj - 1);
    setParameters();
    return found;
}

// The first page's values go to Globals, from where writeRow copies them. Those of the second have
// no mirror there and go straight into the row in config_Array.
void myParameter_AIR::readFields()
{
    const auto& [Param1, Param2, Param3, Param4] = form_.fields;
    Globals.prj_name = form_.name->text();
    if (n_page == 1) {
        Globals.box_IP = Param1->text();
        // An empty port, or one of 0, is stored as "80", while "8080" stays as typed.
        Globals.box_Port = numberOr(toNumber(Param2->text()), 0) != 0 ? Param2->text() : "80";
        Globals.user = Param3->text();
        takePassword(Globals.pwd, *Param4);
    } else {
        shownRow().SN_Box = Param1->text();
        shownRow().VPN_user = Param2->text();
        takePassword(shownRow().VPN_pwd, *Param3);
        form_.mcAffConnect->show(Txt.vpn_t1);
    }
}

void myParameter_AIR::writeRow()
{
    // Starts from a copy of the whole row, so that the columns without a mirror keep their values.
    // It has to be a copy too because readRows replaces config_Array.
    ConfigRow row = shownRow();
    for (const auto& [column, mirror] : mirrors)
        row.*column = Globals.*mirror;
    row.lang = Globals.lang;
    row.syncro = Globals.syncro;
    Globals.myDBConfig->replace(row);
    readRows();
}

// The reverse of writeRow: the row fills Globals, and then the panel. It must load every mirror,
// or the next save would write the previous project's value into this row.
void myParameter_AIR::setParameters()
{
    const ConfigRow& row = shownRow();
    Globals.prj_id = row.id;
    Globals.myDB->changeDB(SQLite_lumovex::fileName(row.id));
    for (const auto& [column, mirror] : mirrors)
        Globals.*mirror = row.*column;
    Globals.syncro = row.syncro;
    Globals.setLang(row.lang);

    showFields();
    form_.showPage(n_page);
    form_.markLanguage(row.lang);
    // Arrow, background and zone go together, so that no press lands on a hidden arrow. With a
    // single project both directions vanish.
    for (Node* part : {form_.mcBtnBack, form_.fondBack, &form_.zone("mcZn_prj_Back")})
        part->setVisible(ID > 0);
    for (Node* part : {form_.mcBtnNext, form_.fondNext, &form_.zone("mcZn_prj_Next")})
        part->setVisible(ID < Globals.nbr_prj - 1);

    Globals.btnNav->setVisible(row.syncro != 0);
    Globals.btnNav->mcLogo.show(PlaceLogo::Picture::siteHome);
    Globals.btnNav->mcLogo.mcTxt.setText({});
}

void myParameter_AIR::showFields()
{
    const ConfigRow& row = shownRow();
    const bool first = n_page == 1;
    const QStringList values = first ? QStringList{row.IP_box, row.IP_port, row.user, row.pwd}
                                     : QStringList{row.SN_Box, row.VPN_user, row.VPN_pwd};
    // The second page has three values. value() gives an empty text for the fourth, which clears
    // the hidden password field.
    for (int index = 0; index < std::ssize(form_.fields); ++index)
        form_.fields[index]->setText(values.value(index));
    form_.name->setText(row.name);
    form_.HomePage->setText(first ? row.homepage_name : QString());
    form_.lastSyncro->setText(first ? setTimeString(row.syncro) : QString());
}

void myParameter_AIR::setText()
{
    form_.title->setText(Txt.p_label_p(n_page));
    // Labels are numbered through both pages: 1 to 7 on the first, 8 to 14 on the second.
    int number = (n_page - 1) * SettingsForm::rowCount;
    for (Text* label : form_.labels)
        label->setText(Txt.p_label(++number));
    // While a synchronisation runs, its status line must not fall back to the start text.
    if (n_page == 1 && !syncro_flag)
        form_.mcAffSyncro->show(Txt.p_con_0);
    if (n_page == 2 && !remoteAccess_.running())
        form_.mcAffConnect->show(Txt.vpn_t1);
}

void myParameter_AIR::startSyncro()
{
    Device::setKeepAwake(true);
    // The save brings the typed user and password into Globals, from where they are handed on
    // below.
    saveParameters();
    Globals.mcZnAll->setVisible(true);
    myConnections.setSleepMode();
    syncro_flag = true;
    syncro_.user = Globals.user;
    syncro_.pwd = Globals.pwd;
    syncro_.startSyncro();
}

void myParameter_AIR::affStatus(SyncStatus phase, const QString& param)
{
    const bool succeeded = phase == SyncStatus::Done;
    // The end is handled before the line is written: endSyncro clears syncro_flag, and from then
    // on setText may put the start text there, which would hide the outcome.
    if (isFinal(phase))
        endSyncro(succeeded);

    StatusLine& line = *form_.mcAffSyncro;
    line.show(statusText(phase, param), isFinal(phase) ? toneOf(succeeded) : StatusLine::plain);
    const bool upright = succeeded || phase == SyncStatus::Failed;
    // Each report turns the symbol by one degree, from 359 back to 0. Success and failure set it
    // upright.
    line.symbol.setRotation(upright ? 0 : std::fmod(line.symbol.rotation() + 1, 360));
}

void myParameter_AIR::endSyncro(bool succeeded)
{
    syncro_flag = false;
    if (succeeded) {
        // The connections stay asleep: they are those of the old project, and the next load replaces them.
        Globals.syncro = Clock::now();
        // Stores the new time, which writeRow takes from Globals, and loads the row again.
        writeRow();
    } else {
        myConnections.clearSleepMode();
    }
    Globals.mcZnAll->setVisible(false);
    Device::setKeepAwake(false);
}

void myParameter_AIR::startConnect()
{
    saveParameters();
    // Has to follow the save, which on this page puts the start text back on the line.
    form_.mcAffConnect->show(Txt.vpn_t2);
    remoteAccess_.send(shownRow());
}

} // namespace lumo
