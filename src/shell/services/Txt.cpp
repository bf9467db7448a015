#include "shell/services/Txt.h"

#include "shell/services/Globals.h"

namespace lumo {
namespace {

template <class Key>
struct Translation {
    Key key;
    const char* english;
    const char* french;
    const char* german;

    const char* in(const QString& language) const
    {
        return language == "fr" ? french : language == "de" ? german : english;
    }
};

constexpr Translation<QStringList Texts::*> wordLists[] = {
    {&Texts::c_jours, "Mon Tue Wed Thu Fri Sat Sun", "Lu Ma Me Je Ve Sa Di", "Mo Di Mi Do Fr Sa So"},
    {&Texts::c_jours_2, "Monday Tuesday Wednesday Thursday Friday Saturday Sunday",
     "Lundi Mardi Mercredi Jeudi Vendredi Samedi Dimanche",
     "Montag Dienstag Mittwoch Donnerstag Freitag Samstag Sonnstag"},
    {&Texts::c_mois, "January February March April May June July August September October November December",
     "Janvier Février Mars Avril Mai Juin Juillet Aout Septembre Octobre Novembre Décembre",
     "Januar Februar März April Mai Juni Juli August September Oktober November Dezember"},
};

constexpr Translation<QString Texts::*> texts[] = {
    {&Texts::c_today, "Today", "Aujourd'hui", "Heute"},
    {&Texts::txt_notConnected, "NOT CONNECTED", "NOT CONNECTED", "KEINE VERBINDUNG"},
    {&Texts::p_label_p1, "Visualization", "Visualisation", "Visualisierung"},
    {&Texts::p_label_p2, "Remote Access", "Accès à distance", "Fernzugriff"},
    {&Texts::p_label_1, "IP Address Box", "Adresse IP Box", "Box IP Adresse"},
    {&Texts::p_label_2, "Port", "Port", "Port"},
    {&Texts::p_label_3, "Username", "Nom d'utilisateur", "Benutzername"},
    {&Texts::p_label_4, "Password", "Mot de passe", "Kennwort"},
    {&Texts::p_label_5, "Language", "Langue", "Sprache"},
    {&Texts::p_label_6, "Homepage", "Page de démarrage", "Startseite"},
    {&Texts::p_label_7, "Last synchronization", "Dernière synchronisation", "Letzte Synchronisation"},
    {&Texts::p_label_8, "Box MAC Adr.", "N° Serie Box", "BOX MAC Adr."},
    {&Texts::p_label_9, "VPN Username", "VPN Nom d'utilisateur", "VPN Benutzername"},
    {&Texts::p_label_10, "VPN Password", "VPN Mot de passe", "VPN Kennwort"},
    {&Texts::p_label_11, "", "", ""},
    {&Texts::p_label_12, "", "", ""},
    {&Texts::p_label_13, "", "", ""},
    {&Texts::p_label_14, "", "", ""},
    {&Texts::p_con_0, "start the synchronization", "lancer la synchronisation", "Synchronisation starten"},
    {&Texts::p_con_1, "connecting ", "connexion ", "Verbindung"},
    {&Texts::p_con_3, "start Data Transfert", "début du transfert", "Übertragung beginnt"},
    {&Texts::p_con_4, "Data Transfert ", "transfert de données ", "Datenübertragung "},
    {&Texts::p_con_7, "update Database ", "mise à jour de la base de donnée ", "Aktualisierung der Datenbank "},
    {&Texts::p_con_8, "check Database", "vérification de la base de donnée", "Überprüfung der Datenbank"},
    {&Texts::p_con_9, "synchronization OK", "synchronisation OK", "Sync OK"},
    {&Texts::p_con_10, "synchronization ERROR", "ERREUR de synchronisation", "Sync ERROR"},
    {&Texts::p_con_11, "User ERROR", "Utilisateur incorrect", "Falscher Benutzer"},
    {&Texts::p_con_12, "Password ERROR", "Mot de passe incorrect", "Falsches Passwort"},
    {&Texts::vpn_t1, "Start connection", "Initialiser la connexion", "Verbindung initialisieren"},
    {&Texts::vpn_t2, "Connection in progress...", "Connexion en cours...", "Verbindung ..."},
    {&Texts::vpn_t3, "ERROR Lumo5 server not connected", "ERREUR serveur Lumo5 inaccessible",
     "ERROR Lumo5 Server nicht erreichbar"},
    {&Texts::vpn_t4, "BOX not connected to server", "BOX pas connectée au serveur",
     "Box nicht mit dem Server verbunden"},
    {&Texts::vpn_t5, "ERROR bad authentication", "ERREUR authentification incorrect",
     "ERROR falsche Authentifizierungs"},
    {&Texts::vpn_t6, "ERROR bad configuration", "ERREUR Configuration incorrecte", "ERROR Falsche Konfiguration"},
    {&Texts::vpn_t7, "Successful VPN Initialization", "Initialisation du VPN réussie",
     "VPN erfolgreicher Initialisierung"},
    {&Texts::vpn_t8, "ERREUR TimeOUT connection", "ERREUR TimeOUT connexion", "ERROR TimeOUT"},
    {&Texts::p_hp_titre_0, "Building", "Bâtiment", "Gebäude"},
    {&Texts::p_hp_titre_1, "Floor", "Etage", "Stock"},
    {&Texts::p_hp_titre_2, "Room / Zone", "Pièce / Zone", "Zimmer / Zone"},
    {&Texts::t_btn_1, "Save", "Sauver", "Speichern"},
    {&Texts::t_btn_2, "Cancel", "Annuler", "Beenden"},
    {&Texts::t_btn_3, "New", "Nouveau", "Neuer"},
    {&Texts::t_btn_4, "Clear", "Effacer", "Löschen"},
    {&Texts::t_btn_5, "Config", "Config.", "Konfig."},
    {&Texts::t_btn_6, "Play", "Tester", "Testen"},
    {&Texts::t_btn_7, "Add", "Ajouter", "Hinzufügen"},
    {&Texts::t_btn_8, "Shift", "Décaler", "Multi"},
    {&Texts::t_btn_9, "Delete", "Supprimer", "Löschen"},
    {&Texts::t_btn_10, "LIVE", "LIVE", "LIVE"},
    {&Texts::t_btn_11, "Close", "Fermer", "Schliessen"},
    {&Texts::scene_t1, "ID", "ID", "ID"},
    {&Texts::scene_t2, "Delay", "Retard", "Verzögerung"},
    {&Texts::scene_t3, "Location", "Lieu", "Ort"},
    {&Texts::scene_t4, "Function", "Fonction", "Funktion"},
    {&Texts::scene_t5, "Command", "Commande", "Bedienung"},
    {&Texts::scene_t6, "RECORDING", "ENREGISTREMENT EN COURS", "AUFZEICHNUNG"},
    {&Texts::scene_t7, "Add commands to execute", "Ajouter les commandes à exécuter",
     "Führen Sie Befehle aus, die ausgeführt werden sollen"},
    {&Texts::t_p_1, "Name :", "Nom :", "Name :"},
    {&Texts::t_p_2, "activ in mode :", "Actif en mode :", "Activ in Modus :"},
    {&Texts::t_p_3, "repeat :", "Répétition :", "Wiederholen :"},
    {&Texts::t_p_4, "no,weekly,monthly", "non,hebdo.,mensuelle", "Keine,Wochentlich,Monatlich"},
    {&Texts::t_p_5, "from :", "depuis le :", "von :"},
    {&Texts::t_p_6, "to :", "jusqu'au :", "bis :"},
    {&Texts::timer_2_t1, "Time", "Heure", "Zeit"},
    {&Texts::timer_2_t2, "Description", "Description", "Beschreibung"},
    {&Texts::timer_2_btn_1, "New", "Ajouter", "Neu"},
    {&Texts::timer_2_btn_2, "Delete", "Supprimer", "Löschen"},
    {&Texts::timer_2_btn_3, "Config", "Config.", "Konfig"},
    {&Texts::timer_2_btn_4, "Save", "Sauver", "Speichern"},
    {&Texts::wi_t1, "Azimuth", "Azimuth", "Azimuth"},
    {&Texts::wi_t2, "Elevation", "Elevation", "Höhe"},
    {&Texts::wi_t3, "Intensity", "Luminosité", "Helligkeit"},
    {&Texts::wi_t4, "Wind", "Vent", "Wind"},
    {&Texts::wi_t5, "Temperature", "Température", "Temperatur"},
    {&Texts::wi_t6, "Rain", "Précipitation", "Niederschlag"},
    {&Texts::ei_t1, "Water", "Eau", "Wasser"},
    {&Texts::ei_t2, "Electricity", "Electricité", "Strom"},
    {&Texts::ei_t3, "Gaz", "Gaz", "Gaz"},
    {&Texts::ei_t4, "Oil", "Mazout", "Oil"},
    {&Texts::ei_t5, "Pellets", "Pellets", "Pellets"},
    {&Texts::ei_t6, "Target", "Objectif", "Ziel"},
    {&Texts::ei_t7, "Estimate", "Estimation", "Wertung"},
    {&Texts::graph_t1, "Day", "Jour", "Tag"},
    {&Texts::graph_t2, "Week", "Sem.", "Woche"},
    {&Texts::graph_t3, "Month", "Mois", "Monat"},
    {&Texts::graph_t4, "Year", "Année", "Jahr"},
    {&Texts::graph_t5, "Loading...", "Chargement...", "Laden..."},
    {&Texts::graph_t6, "Data not available", "Données non disponibles", "keine Daten verfügbar"},
    {&Texts::graph_t7, "Min.", "Min.", "Min."},
    {&Texts::graph_t8, "Max.", "Max.", "Max."},
    {&Texts::graph_t9, "Avg.", "Moy.", "Med."},
    {&Texts::graph_t10, "ON", "ON", "EIN"},
    {&Texts::graph_t11, "OFF", "OFF", "AUS"},
};

constexpr const char* unchanged = nullptr;

constexpr Translation<const char*> captions[] = {
    {"ON", "ON", "ON", "EIN"},
    {"OFF", "OFF", "OFF", "AUS"},
    {"AUTO", "AUTO", "AUTO", "AUTO"},
    {"UP", "UP", "UP", "AUF"},
    {"DOWN", "DOWN", "DOWN", "AB"},
    {"WARM", "WARM", "CHAUD", "WARM"},
    {"COOL", "COOL", "FROID", "KALT"},
    {"OPEN", "Open", "Ouvert", "Öffnen"},
    {"CLOSE", "Close", "Fermé", "Schliessen"},
    {"SETPOINT", unchanged, unchanged, "Sollwert"},
    {"LIGHT", unchanged, "Lumière", "Beleuchtung"},
    {"COMMAND", unchanged, "Commande", "Befehl"},
    {"SOLVAREN BLIND", unchanged, "Stores Solvaren", "Solvaren Storen"},
    {"BLIND", unchanged, "Store", "Storen"},
    {"HEATING", unchanged, "Chauffage", "Heizung"},
    {"MULTIMEDIA", unchanged, "Multimedia", "Multimedia"},
    {"INFORMATION", unchanged, "Information", "Information"},
    {"SETTINGS", unchanged, "Paramètre", "Einstellungen"},
    {"CAMERA", unchanged, "Camera", "Kamera"},
    {"SCENE", unchanged, "Scène", "Szene"},
    {"TIMER", "Calendar", "Calendrier", "Kalender"},
    {"CALENDAR", "Calendar", "Calendrier", "Kalender"},
    {"AUTOMATIC", unchanged, "Automatisme", "Automatism"},
    {"AUTOMATISM", "Automatic", "Automatisme", "Automatism"},
    {"ENERGY", unchanged, "Energie", "Energie"},
    {"WEATHER", unchanged, "Météo", "Wetter"},
    {"SECURITY", unchanged, "Sécurité", "Sicherheit"},
    {"CLOCK", "Timer", "Horloge", "Uhrplan"},
    {"CODE OK", unchanged, "CODE CORRECT", "KODE OK"},
    {"INVALID CODE", unchanged, "CODE INCORRECT", "FALSCHER KODE"},
};

QString numbered(int number, int first, const QStringList& series)
{
    return number < first ? QString() : series.value(number - first);
}

} // namespace

Texts Txt;

Texts::Texts()
{
    fill("en");
}

void Texts::setLangue()
{
    fill(Globals.lang);
}

void Texts::fill(const QString& language)
{
    for (const auto& list : wordLists)
        this->*list.key = QString(list.in(language)).split(' ');
    for (const auto& text : texts)
        this->*text.key = text.in(language);
}

QString Texts::testText(const QString& text) const
{
    const QString key = text.toUpper();
    for (const auto& caption : captions) {
        if (key == QLatin1String(caption.key) && caption.in(Globals.lang) != unchanged)
            return caption.in(Globals.lang);
    }
    return text;
}

QString Texts::p_label(int number) const
{
    return numbered(number, 1,
                    {p_label_1, p_label_2, p_label_3, p_label_4, p_label_5, p_label_6, p_label_7, p_label_8, p_label_9,
                     p_label_10, p_label_11, p_label_12, p_label_13, p_label_14});
}

QString Texts::p_label_p(int page) const
{
    return numbered(page, 1, {p_label_p1, p_label_p2});
}

QString Texts::p_hp_titre(int column) const
{
    return numbered(column, 0, {p_hp_titre_0, p_hp_titre_1, p_hp_titre_2});
}

QString Texts::graph_t(int button) const
{
    return numbered(button, 1, {graph_t1, graph_t2, graph_t3, graph_t4});
}

} // namespace lumo
