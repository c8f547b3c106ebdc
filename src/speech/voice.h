#pragma once

#include <stdexcept>
#include <string>

namespace speech {

// A failure of the voice; the message is what the player sees in the error box.
class VoiceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The two things the game needs of a text-to-speech service.
class Voice {
public:
    virtual ~Voice() = default;
    // Queues a UTF-8 text behind those already queued and returns without waiting for speech.
    virtual void queue(const std::string& utf8Text) = 0;
    // Stops the text being spoken and drops every queued one before returning.
    virtual void purge() = 0;
};

}  // namespace speech
