/*
 * Runs one job at a time on a worker thread and numbers each start. The worker stores its number
 * when the body returns; finish() compares it with the newest, so a stopped or superseded job is
 * not taken as done.
 */
#include "session/job_runner.h"

namespace quorvex {

JobThread::~JobThread() {
    stop();
    waitForEnd();
}

std::optional<JobGeneration> JobThread::start(Body body, JobFinished finished) {
    if (m_running) {
        return std::nullopt;
    }
    // The previous job may still be inside its finished callback after its result was taken;
    // joining lets that end first.
    waitForEnd();
    const JobGeneration generation = ++m_generation;
    m_running = true;
    m_thread = std::jthread(
        [this, generation, body = std::move(body), finished = std::move(finished)](std::stop_token stop) {
            body(std::move(stop));
            // Released after the result is kept: the owner that sees the generation ended reads the result.
            m_ended.store(generation, std::memory_order_release);
            if (finished) {
                finished();
            }
        });
    return generation;
}

void JobThread::interrupt() {
    if (m_running) {
        m_thread.request_stop();
    }
}

void JobThread::stop() {
    m_thread.request_stop();
    m_running = false;
}

bool JobThread::finish(JobGeneration generation) {
    if (!m_running || generation != m_generation || m_ended.load(std::memory_order_acquire) != generation) {
        return false;
    }
    m_running = false;
    return true;
}

void JobThread::waitForEnd() {
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

} // namespace quorvex
