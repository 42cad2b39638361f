#pragma once

namespace murivista {

// Ends the process at once, without any unloading.
class ProgramEnd {
public:
    virtual ~ProgramEnd() = default;
    [[noreturn]] virtual void EndNow() = 0;
};

class ProcessEnd final : public ProgramEnd {
public:
    [[noreturn]] void EndNow() override;
};

} // namespace murivista
