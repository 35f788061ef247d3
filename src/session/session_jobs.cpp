// The session's job functions: the long work on its one worker thread.
#include "session/session.h"

namespace quorvex {

// Hands the body to the runner and passes its answer on unchanged. The kind is recorded before it
// is published, so a listener that asks runningJob() during the publication reads the new kind.
// When the runner gives no generation, m_jobKind keeps its earlier value and nothing is published.
std::optional<JobGeneration> Session::startJob(JobKind kind, SessionJobRunner::Body body,
                                               JobFinished finished) {
    const auto job = m_jobs.start(std::move(body), std::move(finished));
    if (job) {
        m_jobKind = kind;
        publishJob(kind);
    }
    return job;
}

std::optional<JobGeneration> Session::startForecast(std::shared_ptr<const ForecastInput> input,
                                                    ForecastRunOptions options, JobFinished finished) {
    // The lambda holds its own reference to the input, so the forecast can still read it after the
    // caller has let go of its pointer. It is mutable because runForecast is given the options by
    // move, which makes the body good for a single run.
    auto body = [input = std::move(input),
                 options = std::move(options)](const JobControl<JobProgress>& control) mutable -> JobResult {
        return runForecast(
            *input, control.stopToken(),
            [&control](const ForecastProgress& progress) { control.report(progress); }, std::move(options));
    };
    return startJob(JobKind::Forecast, std::move(body), std::move(finished));
}

std::optional<JobGeneration> Session::startListing(std::shared_ptr<const ForecastInput> input,
                                                   std::shared_ptr<const ForecastResult> result,
                                                   int errorsListed, JobFinished finished) {
    auto body = [input = std::move(input), result = std::move(result),
                 errorsListed](const JobControl<JobProgress>& control) -> JobResult {
        return listIndexed(*input, result, errorsListed, {control.stopToken(), [&control](double done) {
                                                              control.report(ListingProgress{done});
                                                          }});
    };
    return startJob(JobKind::Listing, std::move(body), std::move(finished));
}

std::optional<JobGeneration> Session::startSetupStrength(std::shared_ptr<const ProgramState> state,
                                                         JobFinished finished) {
    auto body = [state = std::move(state)](const JobControl<JobProgress>& control) -> JobResult {
        return setupStrength(*state, control.stopToken(), [&control](int done, int total) {
            control.report(StrengthProgress{done, total});
        });
    };
    return startJob(JobKind::SetupStrength, std::move(body), std::move(finished));
}

void Session::interruptJob() {
    m_jobs.interrupt();
}

void Session::stopJob() {
    // Read before the stop, because after waitForEnd() it could no longer tell whether a job was
    // ended here. With nothing running, no change is published.
    const bool wasRunning = jobRunning();
    m_jobs.stop();
    m_jobs.waitForEnd();
    if (wasRunning) {
        publishJob(std::nullopt);
    }
}

void Session::publishJob(std::optional<JobKind> started) {
    ChangeSet changes{Change::Job};
    // An empty started stands for a job that has ended. It equals neither kind, so the pressed
    // filter stays as it is, just as it does when a SetupStrength job starts.
    if (started == JobKind::Forecast || started == JobKind::Listing) {
        // The job's figures replace the pressed filter's: its strength line must not stay under them.
        m_state.pressed = {};
        changes.add(Change::PressedFilter);
    }
    publish(changes);
}

bool Session::jobRunning() const {
    return m_jobs.running();
}

std::optional<JobKind> Session::runningJob() const {
    // stopJob() and takeJobResult() leave m_jobKind set, so it has a meaning only while the runner
    // is busy.
    if (!jobRunning()) {
        return std::nullopt;
    }
    return m_jobKind;
}

JobProgress Session::jobProgress() const {
    return m_jobs.progress();
}

std::optional<JobResult> Session::takeJobResult(JobGeneration job) {
    std::optional<JobResult> result = m_jobs.takeResult(job);
    // As long as the runner has no result to give, nothing is published, so repeated asking sends
    // out no change.
    if (result) {
        publishJob(std::nullopt);
    }
    return result;
}

void Session::waitForJob() {
    m_jobs.waitForEnd();
}

} // namespace quorvex
