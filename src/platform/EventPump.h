#pragma once

namespace murivista {

// "Let pending window messages run": the one place the program yields to
// the event loop during long work.
class EventPump {
public:
    virtual ~EventPump() = default;
    virtual void DoEvents() = 0;
};

class QtEventPump final : public EventPump {
public:
    void DoEvents() override;
};

} // namespace murivista
