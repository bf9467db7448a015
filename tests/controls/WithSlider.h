#pragma once

#include "WithPanel.h"
#include "controls/sliders/faces/Cursors.h"

namespace lumo {

using box::Params;
using testing::ElementsAre;
using testing::IsEmpty;

/// A panel with one slider. Places are in the slider's own coordinates.
class WithSlider : public WithPanel {
protected:
    // Plain bytes, so that the lines can be read.
    const box::Point command{"1/0/1", "5.010"};
    const box::Point status{"1/0/2", "5.010"};
    const box::Point lock{"1/0/9", "1.001"};
    const Params percent = {{"v_min", 0}, {"v_max", 100}};

    PanelControl& slider(const QString& type, const Params& keys) { return build("sliderGroup", type, keys); }

    Node& part(std::string_view path) { return *driver.first<PanelControl>().part(path); }
    SliderCursor& cursor() { return dynamic_cast<SliderCursor&>(part("mcCurseur")); }
    /// The number, wherever the face has it.
    QString number() { return driver.first<Text>(&driver.find("mcValeur")).text(); }

    void grab() { driver.press(cursor().toScreen({})); }
    void moveTo(double x, double y) { driver.moveTo(middle + QPointF(x, y)); }
    /// A drag that is over before the first tick.
    void flingTo(double x, double y)
    {
        grab();
        moveTo(x, y);
        driver.release();
    }

    void hit(std::string_view key)
    {
        driver.press(part(key));
        driver.release();
    }
    void up() { hit("mcZnUp"); }
    void down() { hit("mcZnDown"); }

    static QString sent(int value, const QString& address = "1/0/1")
    {
        return "SE " + address + '=' + QString("%1").arg(value, 2, 16, QChar('0')).toUpper();
    }
};

} // namespace lumo
