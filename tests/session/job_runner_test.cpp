/*
 * Runs background jobs through a runner that holds one at a time, then runs the session's forecast
 * job the same way. Starting a job returns a generation, and the result can be taken only with
 * that generation. A stop drops the result, while an interrupt asks the job to end early and keeps
 * what it returns. The tests steer the timing with atomics, callbacks and yields instead of
 * sleeps.
 */
#include "session/job_runner.h"

#include "forecast/forecast_engine.h"
#include "session/session.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <random>
#include <thread>

namespace quorvex {
namespace {

using Runner = JobRunner<int, int>;

// A job that reports `reported`, then holds until the test lets it go or a stop reaches it; it hands back
// how it ended.
struct HeldJob {
    // The two values differ so that the taken result tells how the job ended.
    static constexpr int released = 1;
    static constexpr int stopped = -1;

    // The returned body captures this object by pointer, so the object has to exist until the
    // job's thread has left the body.
    Runner::Body body(int reported = 7) {
        return [this, reported](const JobControl<int>& control) {
            control.report(reported);
            while (!m_release && !control.stopRequested()) {
                std::this_thread::yield();
            }
            m_ended = true;
            // A stop wins over a release: if both have arrived, the job hands back `stopped`.
            return control.stopRequested() ? stopped : released;
        };
    }
    void release() { m_release = true; }
    bool ended() const { return m_ended; }

private:
    std::atomic<bool> m_release = false;
    std::atomic<bool> m_ended = false;
};

// Spins without a time limit until exactly this figure shows. A new job starts at 0, so the
// awaited figure must be another one, and the job must hold at it, as HeldJob does, or it could be
// missed.
void waitForProgress(const Runner& runner, int progress) {
    while (runner.progress() != progress) {
        std::this_thread::yield();
    }
}

TEST(jobRunner, oneJobAtATimeWithItsProgressAndItsResultTakenOnce) {
    Runner runner;
    HeldJob job;
    std::promise<void> finished;
    const auto first = runner.start(job.body(), [&finished] { finished.set_value(); });
    ASSERT_TRUE(first);
    waitForProgress(runner, 7);
    EXPECT_TRUE(runner.running());
    // The held job keeps the runner busy, so a second start is refused. Asking for the result now
    // gives nothing instead of waiting for it.
    EXPECT_FALSE(runner.start([](const JobControl<int>&) { return 0; }));
    EXPECT_FALSE(runner.takeResult(*first));

    job.release();
    finished.get_future().wait();
    EXPECT_TRUE(runner.running()); // until the owner has taken the result
    EXPECT_EQ(runner.takeResult(*first), HeldJob::released);
    EXPECT_FALSE(runner.running());
    EXPECT_FALSE(runner.takeResult(*first));
    EXPECT_EQ(runner.progress(), 7); // the last figures stay readable

    const auto second = runner.start([](const JobControl<int>&) { return 2; });
    ASSERT_TRUE(second);
    EXPECT_GT(*second, *first);
    EXPECT_EQ(runner.progress(), 0); // a new job starts from nothing
    runner.waitForEnd();
    EXPECT_EQ(runner.takeResult(*second), 2);
}

TEST(jobRunner, aStoppedOrOlderJobsResultIsDroppedAndAnInterruptedOneTaken) {
    Runner runner;
    HeldJob stoppedJob;
    const auto stopped = runner.start(stoppedJob.body());
    ASSERT_TRUE(stopped);
    // The runner counts as free straight after the stop, though this job was never released.
    runner.stop();
    EXPECT_FALSE(runner.running());
    HeldJob newer;
    const auto next = runner.start(newer.body());
    ASSERT_TRUE(next);
    EXPECT_TRUE(stoppedJob.ended()); // its thread was joined before the next one started
    EXPECT_FALSE(runner.takeResult(*stopped));

    // The job sees an interrupt through the same `stopRequested` as a stop, so it returns
    // `stopped`, but this time the value can be taken.
    runner.interrupt();
    runner.waitForEnd();
    EXPECT_FALSE(runner.takeResult(*stopped));
    EXPECT_EQ(runner.takeResult(*next), HeldJob::stopped);
}

// Stops and interrupts land anywhere in a job's life: before it began, while it reports, after it ended.
TEST(jobRunner, stopsAtRandomMomentsNeverLeakAResultOrAThread) {
    // The fixed seed repeats the same job lengths and pauses on every run; only the thread timing
    // varies.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> spin(0, 2000);
    std::uniform_int_distribution<int> length(0, 3000);
    Runner runner;
    for (int round = 0; round < 300; ++round) {
        const int steps = length(random);
        const auto job = runner.start([steps](const JobControl<int>& control) {
            int done = 0;
            while (done < steps && !control.stopRequested()) {
                // Each count is reported before the next check for a stop, so the last report
                // equals the returned value. With 3 steps and an interrupt seen after the second,
                // both are 2; with 0 steps both are 0.
                control.report(++done);
            }
            return done;
        });
        ASSERT_TRUE(job) << "round " << round;
        for (int i = spin(random); i > 0; --i) {
            std::this_thread::yield();
        }
        // Even rounds stop the job and must get nothing, even if it had already ended; odd rounds
        // interrupt it and must get its count.
        const bool drop = round % 2 == 0;
        drop ? runner.stop() : runner.interrupt();
        runner.waitForEnd();
        const auto result = runner.takeResult(*job);
        if (drop) {
            EXPECT_FALSE(result) << "round " << round;
        } else {
            ASSERT_TRUE(result) << "round " << round;
            EXPECT_LE(*result, steps);
            EXPECT_EQ(runner.progress(), *result);
        }
        EXPECT_FALSE(runner.running());
    }
}

// The job is never released, so only the destructor's stop can end its loop. The job and the flag
// are declared before the runner because its thread uses both until it is joined, and the callback
// runs for a stopped job too.
TEST(jobRunner, destroyingTheRunnerStopsAndJoinsItsJob) {
    HeldJob job;
    std::atomic<bool> finished = false;
    auto runner = std::make_unique<Runner>();
    ASSERT_TRUE(runner->start(job.body(), [&finished] { finished = true; }));
    waitForProgress(*runner, 7);
    runner.reset();
    EXPECT_TRUE(job.ended());
    EXPECT_TRUE(finished);
}

// The shipped 5 of 36 with its start-up setup: a whole forecast in well under a second.
ProgramState shipped536(const testing::TemporaryFolder& folder) {
    testing::copyShippedProgramFolder(folder, "5362");
    ProgramState state;
    // EXPECT is needed because ASSERT returns without a value, which a function returning a state
    // cannot do.
    EXPECT_TRUE(openProgramFolder(state, folder.path()).empty());
    return state;
}

void expectSameForecast(const ForecastResult& run, const ForecastResult& direct) {
    EXPECT_EQ(run.outcome, direct.outcome);
    EXPECT_EQ(run.afterUnchosen, direct.afterUnchosen);
    EXPECT_EQ(run.afterPass1, direct.afterPass1);
    EXPECT_EQ(run.afterPass2, direct.afterPass2);
    EXPECT_EQ(run.stopFilter, direct.stopFilter);
    EXPECT_EQ(run.numbersInPlay, direct.numbersInPlay);
    EXPECT_EQ(run.steps, direct.steps);
    EXPECT_EQ(run.errors, direct.errors);
}

// The session's forecast job is the engine's run: stopped anywhere it leaves nothing behind, interrupted it
// is the engine's cancelled run or the whole one, and run to its end it is what the engine gives directly.
TEST(sessionJobs, aForecastJobStoppedAnywhereThenRunToTheEndIsTheEnginesRun) {
    testing::TemporaryFolder folder;
    Session session;
    session.stateForTests() = shipped536(folder);
    // One constant input serves the direct run and every job, so their results can be compared.
    const auto input = std::make_shared<const ForecastInput>(session.forecastInput(false));
    const auto direct = runForecast(*input);
    ASSERT_TRUE(direct);
    ASSERT_NE(direct.value().outcome, ForecastOutcome::Cancelled);

    std::mt19937 random(7);
    std::uniform_int_distribution<int> spin(0, 20000);
    for (int round = 0; round < 20; ++round) {
        const auto job = session.startForecast(input, {});
        ASSERT_TRUE(job);
        EXPECT_EQ(session.runningJob(), JobKind::Forecast);
        // Refused even if the forecast has already ended, because its result has not been taken
        // yet.
        EXPECT_FALSE(session.startListing(input, std::make_shared<const ForecastResult>(), 0));
        for (int i = spin(random); i > 0; --i) {
            std::this_thread::yield();
        }
        if (round % 2 == 0) {
            session.stopJob();
            EXPECT_FALSE(session.takeJobResult(*job)) << "round " << round;
            continue;
        }
        session.interruptJob();
        session.waitForJob();
        auto result = session.takeJobResult(*job);
        ASSERT_TRUE(result) << "round " << round;
        const auto& run = std::get<Result<ForecastResult>>(*result);
        ASSERT_TRUE(run);
        // The interrupt may come too late to cut the run short; a run that was not cancelled must
        // then match the direct one in full.
        if (run.value().outcome != ForecastOutcome::Cancelled) {
            expectSameForecast(run.value(), direct.value());
        }
    }

    const auto job = session.startForecast(input, {});
    ASSERT_TRUE(job);
    session.waitForJob();
    auto result = session.takeJobResult(*job);
    ASSERT_TRUE(result);
    EXPECT_FALSE(session.jobRunning());
    const auto& run = std::get<Result<ForecastResult>>(*result);
    ASSERT_TRUE(run);
    expectSameForecast(run.value(), direct.value());
}

} // namespace
} // namespace quorvex
