#pragma once

namespace murivista {

// Sets a flag while a handler runs; cleared when it leaves, also through an
// exception.
class FlagHold {
public:
    explicit FlagHold(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagHold() { flag_ = false; }
    FlagHold(const FlagHold&) = delete;
    FlagHold& operator=(const FlagHold&) = delete;

private:
    bool& flag_;
};

// Counts the handlers under way, which may run inside one another.
class CountHold {
public:
    explicit CountHold(int& count) : count_(count) { ++count_; }
    ~CountHold() { --count_; }
    CountHold(const CountHold&) = delete;
    CountHold& operator=(const CountHold&) = delete;

private:
    int& count_;
};

} // namespace murivista
