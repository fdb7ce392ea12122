#include "app/AutoplayReport.h"

#include <algorithm>

#include <fmt/format.h>

namespace app {

void AutoplayReport::Add(Row row) { rows_.push_back(std::move(row)); }

int AutoplayReport::Count(Outcome outcome) const {
    return static_cast<int>(std::count_if(rows_.begin(), rows_.end(), [outcome](const Row& r) { return r.outcome == outcome; }));
}

bool AutoplayReport::AllWon() const { return Count(Outcome::Won) == static_cast<int>(rows_.size()) && Count(Outcome::Won) >= levels_; }

const char* AutoplayReport::Name(Outcome outcome) {
    switch (outcome) {
        case Outcome::Won: return "won";
        case Outcome::Lost: return "lost";
        case Outcome::Stuck: return "stuck";
    }
    return "?";
}

void AutoplayReport::ShowProgress(std::string_view doing) {
    if (!showProgress_) return;
    constexpr int width = 30;
    int done = static_cast<int>(rows_.size());
    int filled = levels_ > 0 ? std::min(width, done * width / levels_) : width;
    std::string line = fmt::format("[{}{}] {}/{} levels  won {} lost {} stuck {}  {}", std::string(filled, '#'),
                                   std::string(width - filled, '-'), done, levels_, Count(Outcome::Won),
                                   Count(Outcome::Lost), Count(Outcome::Stuck), doing);
    size_t shown = line.size();
    if (line.size() < lastWidth_) line.append(lastWidth_ - line.size(), ' ');
    lastWidth_ = shown;
    std::fprintf(stderr, "\r%s", line.c_str());
    std::fflush(stderr);
}

void AutoplayReport::EndProgress() {
    if (!showProgress_ || lastWidth_ == 0) return;
    std::fprintf(stderr, "\n");
    lastWidth_ = 0;
}

void AutoplayReport::PrintTable(std::FILE* out, double simulatedSeconds, double wallMs) const {
    size_t nameWidth = 5;
    for (const Row& r : rows_) nameWidth = std::max(nameWidth, r.scene.size());
    std::fprintf(out, "%s\n", fmt::format("{:<{}}  {:<7}  {:>11}  {:>9}", "scene", nameWidth, "outcome", "simulated s", "wall ms").c_str());
    for (const Row& r : rows_)
        std::fprintf(out, "%s\n",
                     fmt::format("{:<{}}  {:<7}  {:>11.2f}  {:>9.1f}", r.scene, nameWidth, Name(r.outcome),
                                 r.simulatedSeconds, r.wallMs)
                         .c_str());
    double ratio = wallMs > 0 ? simulatedSeconds * 1000 / wallMs : 0;
    std::fprintf(out, "%d of %d levels won, %d lost, %d stuck; %.2f simulated s in %.1f wall ms (%.0fx real time)\n",
                 Count(Outcome::Won), levels_, Count(Outcome::Lost), Count(Outcome::Stuck), simulatedSeconds, wallMs,
                 ratio);
}

}  // namespace app
