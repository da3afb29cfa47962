#pragma once
// Saving the picture a kit has drawn: the back buffer as an opaque PNG.
#include <filesystem>

class Kit;

bool SaveBackBufferPng(Kit& kit, const std::filesystem::path& path);
