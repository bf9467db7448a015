#pragma once

#include <QMap>
#include <QStringList>

#include <initializer_list>
#include <memory>

namespace lumo {

/// The open map of text parameters that the project gives to a tile, a control, a place or an interface.
/// A NULL of the project database is the text "null".
///
/// This is a handle: copies share one map, so what a tile writes into it is seen by the connection and stays in the
/// model until the next load.
class ControlParams {
public:
    /// A project has tens of thousands of these, and the smallest hash table takes two kilobytes.
    using Map = QMap<QString, QString>;

    ControlParams() = default;
    ControlParams(std::initializer_list<std::pair<QString, QString>> entries);
    explicit ControlParams(Map entries);

    // Declared so that a move copies too and no handle is ever left without a map.
    ControlParams(const ControlParams&) = default;
    ControlParams& operator=(const ControlParams&) = default;

    bool has(const QString& key) const { return map_->contains(key); }
    QString text(const QString& key, const QString& whenMissing = {}) const { return map_->value(key, whenMissing); }
    /// The text for display: empty when the key is missing or "null".
    QString label(const QString& key) const;
    /// NaN when the key is missing or its text is no number; the empty text is 0.
    double number(const QString& key) const;
    /// The items between the commas; none when the key is missing.
    QStringList list(const QString& key) const;

    void set(const QString& key, const QString& value) { map_->insert(key, value); }
    void remove(const QString& key) { map_->remove(key); }

    const Map& entries() const { return *map_; }
    /// A map of its own with the same entries.
    ControlParams clone() const { return ControlParams(*map_); }

private:
    std::shared_ptr<Map> map_ = std::make_shared<Map>();
};

using InterfaceParams = ControlParams;

} // namespace lumo
