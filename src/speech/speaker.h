#pragma once

#include <string>

#include "voice.h"

namespace speech {

// speak / quietnow over a voice, with the speech switch. Texts are Windows-1252 bytes.
class Speaker {
public:
    explicit Speaker(Voice& voice) : voice_(voice) {}

    // Queues text (or "Null" for an empty one) unless speech is off; voice errors pass on.
    void speak(const std::string& text);
    // Silences the voice whether speech is on or off; every error is dropped.
    void quietnow() noexcept;
    // The voice's own queue call: no speech switch, no "Null".
    void queueDirect(const std::string& text);

    bool speechon = true;

private:
    Voice& voice_;
};

}  // namespace speech
