#pragma once

#include "data/settings/RemoteAccessRequest.h"
#include "data/settings/SettingsForm.h"
#include "data/store/mySyncroDB_AIR.h"
#include "shell/services/LangElem.h"

namespace lumo {

/// The settings panel: one project at a time, on two pages. Every action writes the project's whole row, reads all
/// rows again and shows the row, so that the fields and `Globals` always hold what is stored.
class myParameter_AIR : public Node, public LangElem {
public:
    myParameter_AIR();
    ~myParameter_AIR() override;

    /// Shows the current project, and answers whether it has a database that can be loaded.
    bool loadParameters();
    /// Stores the fields of the shown page along with what `Globals` holds of the project.
    void saveParameters();
    void startSyncro();
    void setText() override;

    CallbackSlot<> setPageHomepage;

private:
    void wireZones();
    /// A key's mark lasts until the release; a field's only does so once a key has been pressed.
    void onKey(const std::string& zoneName, std::function<void()> action);
    void onField(const std::string& zoneName, std::function<void()> action);

    void chooseLanguage(const QString& code);
    void turnPage(int step);
    void stepProject(int step);
    void addProject();
    void removeProject();

    /// Answers false when there was no row, so that a first one had to be made.
    bool readRows();
    void readFields();
    void writeRow();
    void setParameters();
    void showFields();
    ConfigRow& shownRow() { return config_Array.at(ID); }

    void affStatus(SyncStatus phase, const QString& param);
    void endSyncro(bool succeeded);
    void startConnect();

    SettingsForm form_{*this};
    std::vector<ConfigRow> config_Array;
    int ID = 0;
    int n_page = 1;
    bool syncro_flag = false;

    mySyncroDB_AIR syncro_;
    RemoteAccessRequest remoteAccess_;
    Subscription releaseWatch_;
};

} // namespace lumo
