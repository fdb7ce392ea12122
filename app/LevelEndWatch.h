#pragma once
// Whether a level has been won or lost since the watch was made, as a player sees it: the
// right- or wrong-answer mark placed, the win or lose screen loading, a level that has lost
// by its own rule (an action level's crash), or the level starting again after a loss (the
// wizard series, the action levels). For the scripts' `expect playing` and `expect lost`.
#include <string>

namespace app {

class LevelEndWatch {
public:
    LevelEndWatch();
    ~LevelEndWatch();
    LevelEndWatch(const LevelEndWatch&) = delete;
    LevelEndWatch& operator=(const LevelEndWatch&) = delete;

    bool won() const { return won_; }
    bool lost() const;
    // "no win and no loss", "a win", "a loss", "a win and a loss".
    std::string Describe() const;

private:
    int winId_ = 0, loseId_ = 0, loadId_ = 0;
    bool won_ = false;
    mutable bool lost_ = false;
    std::string single_;  // the scene last loaded whole (at first the active one)
};

}  // namespace app
