#pragma once
// Line-by-line text files behind the kit's OpenTextFile / ReadLine / CloseFile.
#include <cstdio>
#include <map>
#include <string>

class TextFiles {
public:
    ~TextFiles();
    int Open(const std::string& path);  // handle >= 1, or 0 on failure
    // Copies the next line without its CR LF into buf (cut to size - 1 bytes, never
    // inside a multi-byte character) and returns its length, or -1 at the end.
    int ReadLine(char* buf, int size, int h);
    void Close(int h);

private:
    std::map<int, FILE*> files_;
    int next_ = 1;
};
