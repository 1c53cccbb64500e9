#pragma once
// The code keyboard: keys type into a display; "enter" compares the entry with `password`.
// A match writes "Keyboard: Success!", removes the object that opens the keyboard, plays the
// "success" animation and sends "OnKeyboardSuccess" to the listener (or to this object);
// a wrong entry buzzes and clears. The keyboard object's Animator has the triggers "show",
// "hide" and "success"; its AudioSource plays the two sounds.
#include <string>

#include "engine/audio/sound_field.h"
#include "engine/core/core.h"

namespace kh {

class Label;
class KeyboardSolutionListener;

class KeyboardEngine : public Component {
public:
    std::string password;          // the code that opens the lock
    CompRef<KeyboardSolutionListener> solutionListener;  // gets "OnKeyboardSuccess"; none: this object does
    int maxLenght = 9;             // keys are refused once the entry holds this many characters
    std::string solution;          // the entry typed so far
    CompRef<Label> label;          // the display
    SoundName soundError;          // a wrong entry
    SoundName soundSuccess;        // the keyboard opening or closing
    ObjectRef keyboardButton;      // the object that opens the keyboard; deactivated on success

    /// One key: "reset", "enter" or text to append. False when the key was refused (entry full).
    bool push(const std::string& value);
    /// Appends `value` to the entry and redraws the display.
    void addToSolution(const std::string& value);
    /// Empties the entry and the display.
    void reset();
    /// True and the success sequence when the entry equals `password`; else buzz, clear, false.
    bool checkSolution();
    /// The success sequence.
    void success();
    /// Opens the keyboard ("show" and its sound).
    void show();
    /// Closes the keyboard ("hide" and its sound).
    void hide();

    static void describe(TypeBuilder<KeyboardEngine>& t);

protected:
    void onCreate() override;

private:
    void redraw();
    void setTrigger(const char* trigger);
    void playSound(const SoundName& sound);
};

}  // namespace kh
