#pragma once

#include "monkey/Checks.h"
#include "monkey/Eyes.h"
#include "monkey/Gremlin.h"

namespace lumo::monkey {

/// One run over the whole app. The seed decides all of it, the device and the project too.
class Monkey {
public:
    Monkey(quint32 seed, Journal& journal);

    /// One gesture, word, pause or mishap, and the checks that are due. Throws when the app fails one.
    void step();

    /// The device and the project.
    static QString setting(quint32 seed);
    const std::map<QString, int>& screens() const { return eyes_.screens(); }

    /// Many times slower, and misses no forgotten repaint.
    bool paintsEveryStep = false;

private:
    void act();

    // The hand.
    void tap();
    void hold();
    void drag();
    void turnWheel();
    void type();
    void answerSaveDialog();
    void press(const QString& verb, const Aim& aim);
    void lift(bool cancelled = false);

    // Time and the device.
    void pause();
    void leap();
    void setDate();
    void background();
    void changeLanguage();
    void cutPower();
    void pass(qint64 ms);
    void review(qint64 passedMs);

    // The settings, and the way back when they are wrecked.
    bool logoResponds();
    void tapInSettings(std::string_view key);
    bool lost() const;
    void headHome();
    void repairSettings();

    void checkUp();
    void paintNowAndThen();

    Journal& journal_;
    Dice dice_;
    AppDriver app_;
    Eyes eyes_{app_, dice_};
    Gremlin gremlin_{app_.box, dice_, journal_};
    CommandWatch commands_{app_.box};

    bool fingerOnPage_ = false;
    int stepsLost_ = 0;
    int stepsShutIn_ = 0;
};

} // namespace lumo::monkey
