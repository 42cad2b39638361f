#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace murivista {

// One item of a menu, toolbar or pop-up, with the handler choosing it runs.
// `Id` numbers the commands of one menu and ends in `Count`. An entry
// without a command is a separator (caption "-") or an item that only shows
// something.
template <typename Id> struct CommandEntry {
    std::optional<Id> command;
    QString name;    // the item's designer name; a toolbar button's key
    QString caption; // its text; a toolbar button's tool tip
    std::function<void()> handler;
    QString shortcut = {}; // portable text of a QKeySequence; empty for none
    QString icon = {};     // icon theme name

    bool IsSeparator() const { return caption == QLatin1String("-"); }
};

template <typename Id>
inline constexpr std::size_t kCommandCountOf = static_cast<std::size_t>(Id::Count);

template <typename Id> CommandEntry<Id> Separator(const char* name) {
    return {std::nullopt, QString::fromLatin1(name), QStringLiteral("-"), {}};
}

// Whether every command of `Id` has an item in `entries`, and every item of
// a command a caption and a handler.
template <typename Id> bool CarriesEveryCommand(const std::vector<CommandEntry<Id>>& entries) {
    std::array<bool, kCommandCountOf<Id>> carried{};
    for (const CommandEntry<Id>& entry : entries) {
        if (!entry.command) {
            continue;
        }
        const auto slot = static_cast<std::size_t>(*entry.command);
        if (slot >= carried.size() || entry.caption.isEmpty() || !entry.handler) {
            return false;
        }
        carried[slot] = true;
    }
    for (const bool one : carried) {
        if (!one) {
            return false;
        }
    }
    return true;
}

// The first entry of `command`; null when there is none.
template <typename Id>
const CommandEntry<Id>* EntryOf(const std::vector<CommandEntry<Id>>& entries, Id command) {
    for (const CommandEntry<Id>& entry : entries) {
        if (entry.command == command) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace murivista
