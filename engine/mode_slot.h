#pragma once
// The data of the mode that runs now, for a mode with no member group of
// Game: its init puts its own record here, its destroy releases it. The
// record is any plain type, pictures and sounds included; the engine never
// needs to know it.

#include <memory>

class ModeSlot {
  public:
    // A fresh record of type T; whatever the slot held is released first.
    template <typename T> T& emplace()
    {
        held_.reset();
        auto held = std::make_unique<Held<T>>();
        T& record = held->record;
        held_ = std::move(held);
        return record;
    }

    // The record, or nullptr when the slot holds none of type T.
    template <typename T> T* get()
    {
        auto* held = dynamic_cast<Held<T>*>(held_.get());
        return held != nullptr ? &held->record : nullptr;
    }

    void reset() { held_.reset(); }
    bool empty() const { return held_ == nullptr; }

  private:
    struct Any {
        virtual ~Any() = default;
    };
    template <typename T> struct Held final : Any {
        T record{};
    };
    std::unique_ptr<Any> held_;
};
