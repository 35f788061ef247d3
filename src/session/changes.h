#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace quorvex {

// What a session call changed. A view redraws from the state for the changes it shows, so a figure that
// depends on something changed cannot stay behind.
enum class Change : std::uint32_t {
    Lottery = 1u << 0,        // the lottery kind, its folder and everything read for it
    Language = 1u << 1,       // the interface language
    Settings = 1u << 2,       // filter settings, more than one filter or all of them
    Filter = 1u << 3,         // one filter's setting: ChangeSet::filter names it
    Numbers = 1u << 4,        // the chosen numbers
    Draws = 1u << 5,          // the stored draws
    Target = 1u << 6,         // the forecast row and date
    FocusFile = 1u << 7,      // which focus file is in use, or it was read or written
    Notebook = 1u << 8,       // the notebook text
    Hits = 1u << 9,           // the hit table
    LuckDates = 1u << 10,     // the luck page's first-draw and birth dates
    SavedSetup = 1u << 11,    // the snapshot the unsaved-work question compares with
    PressedFilter = 1u << 12, // the filter whose chart and strength are shown, or none
    Job = 1u << 13,           // a background job started, reported progress or ended
    History = 1u << 14,       // the kept history or the imports that can be undone
};

class ChangeSet {
public:
    ChangeSet() = default;
    ChangeSet(std::initializer_list<Change> changes);
    // A reload: every file read again, so every view redraws.
    static ChangeSet everything();

    ChangeSet& add(Change change);
    ChangeSet& addFilter(int filter);
    ChangeSet& operator|=(const ChangeSet& other);

    bool has(Change change) const { return (m_bits & static_cast<std::uint32_t>(change)) != 0; }
    bool empty() const { return m_bits == 0; }
    // The single filter of a Change::Filter set; 0 when several filters changed (Settings is then set too).
    int filter() const { return m_filter; }
    bool operator==(const ChangeSet& other) const = default;
    // "Settings|Hits" and the like, for test messages.
    std::string describe() const;

private:
    std::uint32_t m_bits = 0;
    int m_filter = 0;
};

// Views subscribe here; the session publishes after every change it made, once the state is consistent.
class ChangePublisher {
public:
    using Listener = std::function<void(const ChangeSet&)>;

    // Returns a ticket that unsubscribe() takes.
    int subscribe(Listener listener);
    void unsubscribe(int ticket);
    // Held, changes gather and go out as one set when the last hold ends: a compound action (an import
    // followed by a reload) makes its views redraw once.
    void publish(const ChangeSet& changes);
    void hold() { ++m_holds; }
    void release();

private:
    std::vector<std::pair<int, Listener>> m_listeners;
    int m_nextTicket = 1;
    int m_holds = 0;
    ChangeSet m_held;
};

// Holds a publisher for as long as it lives.
class ChangeBatch {
public:
    explicit ChangeBatch(ChangePublisher& publisher) : m_publisher(publisher) { m_publisher.hold(); }
    ~ChangeBatch() { m_publisher.release(); }
    ChangeBatch(const ChangeBatch&) = delete;
    ChangeBatch& operator=(const ChangeBatch&) = delete;

private:
    ChangePublisher& m_publisher;
};

} // namespace quorvex
