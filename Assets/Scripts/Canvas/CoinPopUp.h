#pragma once
// The canvas's coin pop-up, one label shared by every payer (enemies, the job, rats, cookies):
// the latest payment's text shows, and each payer hides it when its own time is up, whatever it
// shows by then. `who` names the caller in the log line when the canvas or the label is missing.
#include <string_view>

void showCoinPopUp(std::string_view who, std::string_view text);
void hideCoinPopUp(std::string_view who);
