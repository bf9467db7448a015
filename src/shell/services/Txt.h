#pragma once

#include <QStringList>

namespace lumo {

/// Every fixed text of the app in the current language. There is one, `Txt`; it starts out in English.
struct Texts {
    Texts();

    /// Refills every member for `Globals.lang`: French for "fr", German for "de", English for anything else.
    void setLangue();

    /// Translates a well-known caption of the project, in whatever case it is written; any other comes back as it is.
    QString testText(const QString& text) const;

    // Numbered texts; a number without a text gives the empty one.
    QString p_label(int number) const;    ///< 1 to 14
    QString p_label_p(int page) const;    ///< 1 and 2
    QString p_hp_titre(int column) const; ///< 0 to 2
    QString graph_t(int button) const;    ///< 1 to 4

    // Dates; the weeks begin on Monday.
    QStringList c_jours, c_jours_2, c_mois;
    QString c_today;

    QString txt_notConnected;

    // The settings panel: titles, labels, the lines of the synchronisation and of remote access, the home-page picker.
    QString p_label_p1, p_label_p2;
    QString p_label_1, p_label_2, p_label_3, p_label_4, p_label_5, p_label_6, p_label_7;
    QString p_label_8, p_label_9, p_label_10, p_label_11, p_label_12, p_label_13, p_label_14;
    QString p_con_0, p_con_1, p_con_3, p_con_4, p_con_7, p_con_8, p_con_9, p_con_10, p_con_11, p_con_12;
    QString vpn_t1, vpn_t2, vpn_t3, vpn_t4, vpn_t5, vpn_t6, vpn_t7, vpn_t8;
    QString p_hp_titre_0, p_hp_titre_1, p_hp_titre_2;

    // The editors of scenes and timers: buttons, column titles and field labels.
    QString t_btn_1, t_btn_2, t_btn_3, t_btn_4, t_btn_5, t_btn_6, t_btn_7, t_btn_8, t_btn_9, t_btn_10, t_btn_11;
    QString scene_t1, scene_t2, scene_t3, scene_t4, scene_t5, scene_t6, scene_t7;
    QString t_p_1, t_p_2, t_p_3, t_p_4, t_p_5, t_p_6;
    QString timer_2_t1, timer_2_t2, timer_2_btn_1, timer_2_btn_2, timer_2_btn_3, timer_2_btn_4;

    // The weather tiles, the energy tiles and the graph.
    QString wi_t1, wi_t2, wi_t3, wi_t4, wi_t5, wi_t6;
    QString ei_t1, ei_t2, ei_t3, ei_t4, ei_t5, ei_t6, ei_t7;
    QString graph_t1, graph_t2, graph_t3, graph_t4, graph_t5, graph_t6, graph_t7, graph_t8, graph_t9, graph_t10,
        graph_t11;

private:
    void fill(const QString& language);
};

extern Texts Txt;

} // namespace lumo
