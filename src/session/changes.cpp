/*
 * Keeps a set of changes as a bit mask with at most one filter number, and hands such sets to
 * subscribed listeners. While a hold is open, published sets are merged into one pending set; the
 * release that ends the last hold sends it through the same publishing path, so an empty one
 * reaches nobody.
 */
#include "session/changes.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quorvex {
namespace {

constexpr std::array<std::pair<Change, const char*>, 15> changeNames{{
    {Change::Lottery, "Lottery"},
    {Change::Language, "Language"},
    {Change::Settings, "Settings"},
    {Change::Filter, "Filter"},
    {Change::Numbers, "Numbers"},
    {Change::Draws, "Draws"},
    {Change::Target, "Target"},
    {Change::FocusFile, "FocusFile"},
    {Change::Notebook, "Notebook"},
    {Change::Hits, "Hits"},
    {Change::LuckDates, "LuckDates"},
    {Change::SavedSetup, "SavedSetup"},
    {Change::PressedFilter, "PressedFilter"},
    {Change::Job, "Job"},
    {Change::History, "History"},
}};

} // namespace

ChangeSet::ChangeSet(std::initializer_list<Change> changes) {
    for (Change change : changes) {
        add(change);
    }
}

ChangeSet ChangeSet::everything() {
    ChangeSet all;
    for (const auto& [change, name] : changeNames) {
        // Settings is in the set and already stands for all filters, so no single filter is named
        // and the number stays 0.
        if (change != Change::Filter && change != Change::Job) {
            all.add(change);
        }
    }
    return all;
}

ChangeSet& ChangeSet::add(Change change) {
    m_bits |= static_cast<std::uint32_t>(change);
    return *this;
}

ChangeSet& ChangeSet::addFilter(int filter) {
    // A second filter makes it a change of several: the views then read every filter again.
    if (has(Change::Filter) && m_filter != filter) {
        add(Change::Settings);
        m_filter = 0;
        return *this;
    }
    add(Change::Filter);
    m_filter = has(Change::Settings) ? 0 : filter;
    return *this;
}

ChangeSet& ChangeSet::operator|=(const ChangeSet& other) {
    // The filter goes in before the bits are merged: with the Filter bit already set and the
    // number still 0, filter 3 would look like a second filter and turn into Settings.
    if (other.has(Change::Filter)) {
        addFilter(other.m_filter);
    }
    m_bits |= other.m_bits;
    // Filter 4 merged with a plain Settings set must give up its number, since Settings covers
    // every filter.
    if (has(Change::Settings)) {
        m_filter = 0;
    }
    return *this;
}

std::string ChangeSet::describe() const {
    std::string text;
    for (const auto& [change, name] : changeNames) {
        if (has(change)) {
            text += (text.empty() ? "" : "|") + std::string(name);
        }
    }
    return text.empty() ? "nothing" : text;
}

int ChangePublisher::subscribe(Listener listener) {
    m_listeners.emplace_back(m_nextTicket, std::move(listener));
    return m_nextTicket++;
}

void ChangePublisher::unsubscribe(int ticket) {
    std::erase_if(m_listeners, [ticket](const auto& entry) { return entry.first == ticket; });
}

void ChangePublisher::release() {
    if (m_holds > 0 && --m_holds == 0) {
        // Emptied before publishing, so that a listener opening and ending a hold of its own does
        // not send the same set again.
        const ChangeSet held = std::exchange(m_held, {});
        publish(held);
    }
}

void ChangePublisher::publish(const ChangeSet& changes) {
    if (changes.empty()) {
        return;
    }
    if (m_holds > 0) {
        m_held |= changes;
        return;
    }
    // A listener may subscribe or unsubscribe others while it runs: walk a copy.
    const auto listeners = m_listeners;
    for (const auto& [ticket, listener] : listeners) {
        listener(changes);
    }
}

} // namespace quorvex
