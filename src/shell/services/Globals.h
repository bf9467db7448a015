#pragma once

#include "platform/Signal.h"
#include "shell/services/ElemList.h"
#include "shell/services/EventBus.h"
#include "shell/services/Globals_Platform.h"

#include <QStringList>

namespace lumo {

class LangElem;
class LoginDialog;
class Node;
class SQLite_lumovex;
class SQLite_myConfig;
class SceneRecorder;
class Shell;
class Timer;
class TypedRecord;
struct XmlElement;
class myCalendar_Big;
class myCmdScene;
class myLogoNav;
struct ThemeRecord;

enum class AccessLevel { basic, integrator };

/// Whose scene is being handled: a scene tile's, a calendar timer's or that of a week timer's action.
enum class SceneType { scene, timer, timer_2 };

enum class DateFormat { date_small, date_small_2, date, full, date_time, heure };
enum class HoursFormat { minutes, seconds, full };

/// The state that the whole app shares, and its helpers. There is one, `Globals`; nothing of it is persisted.
/// Identifiers of places, categories, tiles and panels are the decimal texts of the project's numbers.
struct GlobalState : Globals_Platform {
    // Fixed timings in milliseconds, distances and widths in design pixels.
    static constexpr int dt_Click = 500;
    static constexpr int dt_Move = 10;
    static constexpr int dt_Send = 200;
    static constexpr int dt_Send_Cam = 500;
    static constexpr int dt_blocking_status = 3000;
    static constexpr int dt_Move_Icon_Cat_Big = 59 * 60 * 1000;
    static constexpr int dt_Move_Homepage = 60 * 60 * 1000;
    static constexpr double dx_Move = 15;
    static constexpr double nav_scale = 1;
    static constexpr double navigation_width = 256;
    static constexpr double cmd_width_small = 430;
    static constexpr double cmd_width_2 = 670;
    static constexpr double cmd_width_big = 984;
    static constexpr double alphaFond = 0.5;
    static constexpr double alpha_Zn = 0;

    // The services of the box.
    static constexpr auto URL_getTimer = "/common-tavi/getTimer.php";
    static constexpr auto URL_saveTimer = "/common-tavi/saveTimer.php";
    static constexpr auto URL_loadScene = "/common-tavi/loadScene.php";
    static constexpr auto URL_saveScene = "/common-tavi/saveScene.php";
    static constexpr auto URL_loadSceneTimer = "/common-tavi/loadSceneTimer.php";
    static constexpr auto URL_saveSceneTimer = "/common-tavi/saveSceneTimer.php";
    static constexpr auto URL_loadSceneTimerWeek = "/common-tavi/loadSceneTimerWeek.php";
    static constexpr auto URL_saveSceneTimerWeek = "/common-tavi/saveSceneTimerWeek.php";
    static constexpr auto URL_loadTimerWeek = "/common-tavi/getTimerWeek.php";
    static constexpr auto URL_saveTimerWeek = "/common-tavi/saveTimerWeek.php";
    static constexpr auto URL_infoGraph = "/monitoring/include/getGraphVisu.php";
    QString URL_VPN_Access = QString("http://%1:8889/request/").arg(BuildSettings::remoteHost);

    // Handles, set once by the start-up.
    Shell* _stage = nullptr;
    Node* container = nullptr;
    Node* containerFond = nullptr;
    myLogoNav* btnNav = nullptr;
    LoginDialog* login = nullptr;
    myCalendar_Big* Calendar = nullptr;
    Node* mcNotConnected = nullptr;
    Node* mcZnAll = nullptr;
    Node* loadingWindow = nullptr;
    Timer* TimerSleepMode = nullptr;
    myCmdScene* cmdSceneTimerWeek = nullptr;

    // The display.
    bool displayPortrait = false;
    double container_scale = 1;
    double page_elem_scale = 1;
    bool detect_SleepMode = false;

    // The shown project, mirrored from its configuration row by the settings panel.
    qint64 prj_id = 0;
    int nbr_prj = 0;
    QString prj_name;
    QString box_IP;
    QString box_Port;
    QString user;
    QString pwd;
    QString lang = "en";
    qint64 syncro = 0; ///< The time of the last synchronisation; 0 for never.
    QString Homepage_ID;
    QString Homepage_Type; ///< "Building", "Floor" or "Room", as it is stored.
    QString Homepage_Name;
    bool flagParamSelectPrj = false;
    std::shared_ptr<SQLite_lumovex> myDB;
    std::shared_ptr<SQLite_myConfig> myDBConfig;

    // What the loaded project says of itself.
    QString navigation_version = "1.0";
    QStringList themeOrder;
    ElemList<ThemeRecord> themeList; ///< The floor-wide categories of the floor last shown.
    QString scene_version;

    // The current selection; "-1" is none.
    QString ID_Nav;
    QString ID_Theme;
    int Theme_Gen_Actif = -1;
    QString ID_Groupe;
    QString ID_Fonction;
    QString ID_Cmd; ///< "0" is a tile's own command.
    QString Name_Fonction;
    QString PageName;
    QString ID_Scene_Elem;

    // Access and scene recording.
    AccessLevel AccessMode = AccessLevel::basic;
    QString IntPwd = BuildSettings::integratorPassword;
    bool modeRecScene = false;
    bool RecSceneLive = false;
    SceneType Scene_Type = SceneType::scene;
    std::shared_ptr<SceneRecorder> SceneFunction;
    QStringList sceneExceptions = {"intercom", "camera", "info", "timer", "weather", "energy", "security"};
    QStringList sceneList = {"presence", "absence", "scene"};

    // Switches of the box connection and of the trace.
    bool online = true;
    bool viewSocketKNXTrace = false;
    bool viewTraceSyncroDB = true;

    EventBus instance;

    /// The `IP_Socket` of one of the project's interfaces; filled by the root.
    std::function<QString(const QString& int_ID)> interfaceHost;

    bool navigationV2() const { return navigation_version == "2.0"; }

    /// The path with the edition's product word.
    QString testURL(const QString& path) const;
    /// The address of the project export.
    QString setURL(const QString& path) const;
    /// The address of a service, on the box or on the host of another interface.
    QString setURLBox(const QString& path, const QString& int_ID = "0") const;

    /// Times are milliseconds since the Unix epoch and are shown in the device's zone.
    static QString SetDateFormat(qint64 time, DateFormat type);
    static QString setHoursFormat(qint64 time, HoursFormat type = HoursFormat::minutes);
    static QString toExcelDate(qint64 time);

    /// A number for display: cut to `digits` places (rounded to a whole when there are none), thousands set apart.
    static QString setValeurAff(const QString& text, double digits);
    static QString setValeurAff(double value, double digits);
    static QString limit_txt(const QString& text, int n);
    /// Unlike `std::clamp` it bears a range that is upside down (the maximum wins) and leaves NaN alone.
    static double test_min_max(double value, double min, double max);

    static TypedRecord parse_xml(const XmlElement& xml);

    void addLangElem(LangElem& element);
    void deleteLangElem(LangElem& element);
    void setLang(const QString& language);

private:
    Signal<> elem_lang;
};

extern GlobalState Globals;

} // namespace lumo
