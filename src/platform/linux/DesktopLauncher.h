#pragma once
#include "platform/Launcher.h"

// Starts programs itself (detached) and hands documents, folders and addresses to the
// desktop's default handler. The shell folders named by class identifier ("::{...}") open
// their places on this desktop: the home folder, the documents folder, the network places,
// the trash and the printer settings.
class DesktopLauncher final : public Launcher
{
public:
    bool open(const QString& target, const QString& verb = QStringLiteral("open")) override;
    bool runCommand(const QString& commandLine) override;

    // What a shell folder opens: a local folder, an address, or a program to start.
    struct ShellPlace
    {
        enum class Kind { None, Folder, Url, Program } kind = Kind::None;
        QString value;
        QString fallbackUrl; // for a program that is not installed
    };
    // The place of a "::{class id}" target (None for anything else).
    static ShellPlace shellPlace(const QString& target);
};
