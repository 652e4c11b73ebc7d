// The Qt Gui layer for the commands that draw or read font outlines (render, letter).
#pragma once

#include <QGuiApplication>
#include <memory>

// Starts a QGuiApplication unless one runs already (then returns nullptr). Unless the user
// chose a platform, the offscreen one is used, so the output is the same with or without a
// display; numbers stay in the C locale that design files use.
std::unique_ptr<QGuiApplication> cli_start_gui();
