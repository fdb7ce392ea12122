/*
 * Gathers one row per level and derives the tallies, the progress output and the closing table
 * from those rows. Nothing is counted as rows arrive: the tallies walk the rows afresh, so errors
 * added late to the last row still show in the table and the final verdict. Progress goes to
 * stderr and the table to the stream the caller names. Progress has to be ended before the table
 * is printed, or the table may start on the bar's line.
 */
#include "app/AutoplayReport.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/LogStatusLine.h"

namespace app {

void AutoplayReport::Add(Row row) { rows_.push_back(std::move(row)); }

// Errors that come before the first row have no level to belong to and are dropped. The first
// message is kept: a row with 2 errors that gets 3 more ends with 5 and its old firstError.
void AutoplayReport::AddErrorsToLast(int errors, const std::string& first) {
    if (rows_.empty() || errors <= 0) return;
    Row& last = rows_.back();
    if (last.errors == 0) last.firstError = first;
    last.errors += errors;
}

int AutoplayReport::Count(Outcome outcome) const {
    return static_cast<int>(std::count_if(rows_.begin(), rows_.end(), [outcome](const Row& r) { return r.outcome == outcome; }));
}

// Looks at the outcome as well as the way of playing, so a forced level played by the skip is not
// a win by the skip.
int AutoplayReport::WonBy(How how) const {
    return static_cast<int>(
        std::count_if(rows_.begin(), rows_.end(), [how](const Row& r) { return r.outcome == Outcome::Won && r.how == how; }));
}

// Counts levels, not errors: one level with 5 errors adds 1.
int AutoplayReport::LevelsWithErrors() const {
    return static_cast<int>(std::count_if(rows_.begin(), rows_.end(), [](const Row& r) { return r.errors > 0; }));
}

bool AutoplayReport::AllWon() const {
    const int won = Count(Outcome::Won) + Count(Outcome::WonBefore);
    // Both comparisons are needed: the first fails on a row that is not a win, the second when
    // rows are missing, as with 38 won rows for 40 levels.
    return won == static_cast<int>(rows_.size()) && won >= levels_ && LevelsWithErrors() == 0 && !interrupted();
}

const char* AutoplayReport::Name(Outcome outcome) {
    switch (outcome) {
        case Outcome::Won: return "won";
        case Outcome::Forced: return "forced";
        case Outcome::Lost: return "lost";
        case Outcome::Stuck: return "stuck";
        case Outcome::NotReached: return "not reached";
        case Outcome::WonBefore: return "won before";
        case Outcome::Interrupted: return "interrupted";
    }
    // Reached only by a value outside the enum; without a default label, compilers that check
    // switches can point out an enumerator added later.
    return "?";
}

const char* AutoplayReport::Name(How how) {
    switch (how) {
        case How::None: return "";
        case How::Walkthrough: return "walkthrough";
        case How::Skip: return "skip";
    }
    return "?";
}

std::string AutoplayReport::Counts() const {
    std::string s = fmt::format("won {} forced {} lost {} stuck {}", Count(Outcome::Won), Count(Outcome::Forced),
                                Count(Outcome::Lost), Count(Outcome::Stuck));
    // The error part appears only when some level has errors, which keeps the usual bar short.
    if (int e = LevelsWithErrors()) s += fmt::format(" with errors {}", e);
    return s;
}

void AutoplayReport::ShowProgress(std::string_view doing) {
    if (!showProgress_ || lineByLine_) return;
    constexpr int width = 30;
    int done = static_cast<int>(rows_.size());
    // With 15 of 40 levels done, 15 * 30 / 40 gives 11 filled cells and 19 open ones. The cap at
    // width keeps the count of open cells from going negative when there are more rows than
    // levels, and an order of no levels draws a full bar instead of dividing by zero.
    int filled = levels_ > 0 ? std::min(width, done * width / levels_) : width;
    std::string line = fmt::format("[{}{}] {}/{} levels  {}  {}", std::string(filled, '#'),
                                   std::string(width - filled, '-'), done, levels_, Counts(), doing);
    // Any value but 0 tells EndProgress that a bar has been drawn.
    lastWidth_ = line.size();
    engine::SetLogStatusLine(line);
}

void AutoplayReport::ShowLevelDone() {
    if (!showProgress_ || rows_.empty()) return;
    const Row& r = rows_.back();
    // On a terminal the finished level becomes the bar's text; the code below serves the
    // line-by-line mode.
    if (!lineByLine_) return ShowProgress(r.scene + " " + Name(r.outcome));
    std::string line = fmt::format("{}/{} {} {} ({:.1f} simulated s)", rows_.size(), levels_, r.scene, Name(r.outcome),
                                   r.simulatedSeconds);
    if (r.how != How::None) line += fmt::format(" by {}", Name(r.how));
    if (!r.note.empty()) line += ", " + r.note;
    if (r.errors > 0) line += fmt::format(", {} error(s): {}", r.errors, r.firstError);
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}

void AutoplayReport::EndProgress() {
    if (!showProgress_ || lineByLine_ || lastWidth_ == 0) return;
    engine::SetLogStatusLine({});
    std::fprintf(stderr, "\n");
    // Back to 0, so a second call prints no further empty line.
    lastWidth_ = 0;
}

void AutoplayReport::PrintTable(std::FILE* out, double simulatedSeconds, double wallMs) const {
    // 5 is the length of the heading "scene"; longer scene names widen the column. The fixed 11
    // fits the longest names, such as "not reached" and "walkthrough".
    size_t nameWidth = 5;
    for (const Row& r : rows_) nameWidth = std::max(nameWidth, r.scene.size());
    std::fprintf(out, "%s\n",
                 fmt::format("{:<{}}  {:<11}  {:<11}  {:>11}  {:>9}  {:>6}", "scene", nameWidth, "outcome", "played by",
                             "simulated s", "wall ms", "errors")
                     .c_str());
    for (const Row& r : rows_)
        std::fprintf(out, "%s\n",
                     fmt::format("{:<{}}  {:<11}  {:<11}  {:>11.2f}  {:>9.1f}  {:>6}", r.scene, nameWidth, Name(r.outcome),
                                 Name(r.how), r.simulatedSeconds, r.wallMs, r.errors)
                         .c_str());
    // Notes and first errors follow the table as lines of their own, since their free text would
    // break the columns.
    for (const Row& r : rows_)
        if (!r.note.empty()) std::fprintf(out, "%s: %s\n", r.scene.c_str(), r.note.c_str());
    for (const Row& r : rows_)
        if (r.errors > 0) std::fprintf(out, "%s: %s\n", r.scene.c_str(), r.firstError.c_str());
    if (!prizes_.empty()) std::fprintf(out, "mini-game prizes: %s\n", fmt::format("{}", fmt::join(prizes_, ", ")).c_str());
    if (unanswered_ > 0)
        std::fprintf(out, "back end: not reached; %d errors of requests it never answered, logged as such and not "
                          "counted with the levels (the first: %s)\n",
                     unanswered_, firstUnanswered_.c_str());
    if (!backendNote_.empty()) std::fprintf(out, "%s\n", backendNote_.c_str());
    if (interrupted())
        std::fprintf(out, "the run was interrupted in %s, before the end of its road: it was stopped from outside\n",
                     interruptedAt_.c_str());
    // 120 simulated seconds in 6000 wall ms give 20, twenty times real time; a wall time of 0
    // gives 0 rather than a division by zero.
    double ratio = wallMs > 0 ? simulatedSeconds * 1000 / wallMs : 0;
    const std::string before = Count(Outcome::WonBefore) ? fmt::format(" ({} before this run)", Count(Outcome::WonBefore)) : "";
    // The leading number includes levels won before the run, while the counts by walkthrough and
    // by skip do not: 10 won with 3 before leaves 7 to those two.
    std::fprintf(out, "%d of %d levels won%s, %d by input (their walkthroughs), %d by the skip, %d forced, %d lost, %d stuck, "
                      "%d not reached, %d with errors; %.2f simulated s in %.1f wall ms (%.0fx real time)\n",
                 Count(Outcome::Won) + Count(Outcome::WonBefore), levels_, before.c_str(), WonBy(How::Walkthrough),
                 WonBy(How::Skip), Count(Outcome::Forced), Count(Outcome::Lost), Count(Outcome::Stuck),
                 Count(Outcome::NotReached), LevelsWithErrors(), simulatedSeconds, wallMs, ratio);
}

}  // namespace app
