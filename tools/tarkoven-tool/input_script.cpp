/*
 * Turns a text script into calls on a ScriptedInput, one line at a time: the comment is cut off,
 * the frame range read, and each word after it passed on as a hold, a motion or a close. The first
 * bad line ends the parse with a message; steps from earlier lines are already in the script by
 * then, so it is complete only when true comes back.
 */
#include "input_script.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "core/input.h"

namespace {

// Returns the first code whose name matches exactly, case included. 0 stands for no match, so the
// result can serve as a condition in ParseScript.
int KeyCodeByName(const std::string& name) {
    for (int code = 1; code < 256; ++code)
        if (const char* n = KeyName(code); n && name == n) return code;
    return 0;
}

}  // namespace

bool ParseScript(const std::string& path, ScriptedInput& script, std::string* error) {
    std::ifstream in(path);
    if (!in) {
        *error = "cannot read " + path;
        return false;
    }
    std::string line;
    for (int lineNo = 1; std::getline(in, line); ++lineNo) {
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string range;
        if (!(words >> range)) continue;
        int from = 0, last = 0;
        char dash = 0;
        std::istringstream r(range);
        if (!(r >> from) || from < 0) {
            *error = "line " + std::to_string(lineNo) + ": no frame number";
            return false;
        }
        last = from;
        // A lone number leaves no dash to read and last stays at from: 30 gives 30 to 30, 30-45
        // gives 30 to 45, while 45-30 and 30x are refused.
        if (r >> dash && (dash != '-' || !(r >> last) || last < from)) {
            *error = "line " + std::to_string(lineNo) + ": bad frame range " + range;
            return false;
        }
        const int until = last + 1;
        for (std::string tok; words >> tok;) {
            int a = 0, b = 0;
            if (tok == "LMB") {
                script.HoldMouse(from, until, 1);
            } else if (tok == "RMB") {
                script.HoldMouse(from, until, 2);
            } else if (tok == "MMB") {
                script.HoldMouse(from, until, 4);
            } else if (tok == "close") {
                script.CloseWindow(from);
            } else if (sscanf(tok.c_str(), "pad=%i", &a) == 1) {
                // %i takes hexadecimal as well as decimal, so pad=0x10 and pad=16 are the same.
                script.HoldPad(from, until, uint32_t(a));
            } else if (sscanf(tok.c_str(), "stick=%d,%d", &a, &b) == 2) {
                script.HoldStick(from, until, a, b);
            } else if (sscanf(tok.c_str(), "rstick=%d,%d", &a, &b) == 2) {
                script.HoldRightStick(from, until, a, b);
            } else if (sscanf(tok.c_str(), "mouse=%d,%d", &a, &b) == 2) {
                for (int f = from; f < until; ++f) script.MoveMouse(f, a, b);
            } else if (int code = KeyCodeByName(tok)) {
                script.HoldKey(from, until, code);
            } else {
                *error = "line " + std::to_string(lineNo) + ": unknown token " + tok;
                return false;
            }
        }
    }
    return true;
}

