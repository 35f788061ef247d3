#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <utility>

namespace quorvex {

// Each start gets the next one; a result counts only for the newest start.
using JobGeneration = std::uint64_t;
// Run on the worker thread once the job's result is in: a window marshals it to its own thread.
using JobFinished = std::function<void()>;

// What a job body is handed: whether it should end early, and where its progress goes.
template <typename Progress> class JobControl {
public:
    JobControl(std::stop_token stop, std::function<void(const Progress&)> report)
        : m_stop(std::move(stop)), m_report(std::move(report)) {}

    bool stopRequested() const { return m_stop.stop_requested(); }
    // The engine's own cancellation reads the token itself.
    const std::stop_token& stopToken() const { return m_stop; }
    void report(const Progress& progress) const { m_report(progress); }

private:
    std::stop_token m_stop;
    std::function<void(const Progress&)> m_report;
};

// The worker thread of a job runner, whatever its jobs hand back: one job at a time, its generation, its
// stop, and when it has ended. Every call but the body's own comes from the owner's thread.
class JobThread {
public:
    using Body = std::function<void(std::stop_token)>;

    JobThread() = default;
    JobThread(const JobThread&) = delete;
    JobThread& operator=(const JobThread&) = delete;
    // A running job is stopped and its thread joined: no thread outlives the runner.
    ~JobThread();

    // Refused (nothing) while a job runs. The thread of a stopped job is joined first.
    std::optional<JobGeneration> start(Body body, JobFinished finished);
    // The job is asked to end early; what it hands back still counts (the engine marks it cancelled).
    void interrupt();
    // The job is asked to end early and whatever it hands back is dropped.
    void stop();
    // From a start until its result is taken or the job is stopped.
    bool running() const { return m_running; }
    // Whether `generation`'s job has ended, is the newest and was not stopped: it is then over.
    bool finish(JobGeneration generation);
    // Joins the thread of the last job; its result, if it counts, stays to be taken.
    void waitForEnd();

private:
    std::jthread m_thread;
    JobGeneration m_generation = 0;
    bool m_running = false;
    std::atomic<JobGeneration> m_ended = 0; // the generation whose body has returned last
};

// One job at a time on a worker thread, its latest progress and its result for the owner's thread.
template <typename Progress, typename Result> class JobRunner {
public:
    using Body = std::function<Result(const JobControl<Progress>&)>;

    // Refused (nothing) while a job runs; otherwise the job's generation, which takes its result.
    std::optional<JobGeneration> start(Body body, JobFinished finished = {});
    void interrupt() { m_thread.interrupt(); }
    void stop() { m_thread.stop(); }
    bool running() const { return m_thread.running(); }
    Progress progress() const;
    // The result of `generation`'s job once it has ended, taken once; nothing while it runs, after a stop,
    // or for an older generation than the newest start.
    std::optional<Result> takeResult(JobGeneration generation);
    void waitForEnd() { m_thread.waitForEnd(); }

private:
    void keepProgress(const Progress& progress);

    mutable std::mutex m_mutex;
    Progress m_progress{};
    std::optional<Result> m_result;
    JobThread m_thread; // last: joined before the slots its job writes go
};

template <typename Progress, typename Result>
std::optional<JobGeneration> JobRunner<Progress, Result>::start(Body body, JobFinished finished) {
    if (running()) {
        return std::nullopt;
    }
    m_thread.waitForEnd(); // a stopped job may still be writing
    {
        const std::lock_guard lock(m_mutex);
        m_progress = Progress{};
        m_result.reset();
    }
    auto job = [this, body = std::move(body)](std::stop_token stop) {
        const JobControl<Progress> control(std::move(stop),
                                           [this](const Progress& progress) { keepProgress(progress); });
        Result result = body(control);
        const std::lock_guard lock(m_mutex);
        m_result = std::move(result);
    };
    return m_thread.start(std::move(job), std::move(finished));
}

template <typename Progress, typename Result> Progress JobRunner<Progress, Result>::progress() const {
    const std::lock_guard lock(m_mutex);
    return m_progress;
}

template <typename Progress, typename Result>
std::optional<Result> JobRunner<Progress, Result>::takeResult(JobGeneration generation) {
    if (!m_thread.finish(generation)) {
        return std::nullopt;
    }
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_result, std::nullopt);
}

template <typename Progress, typename Result>
void JobRunner<Progress, Result>::keepProgress(const Progress& progress) {
    const std::lock_guard lock(m_mutex);
    m_progress = progress;
}

} // namespace quorvex
