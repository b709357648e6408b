/*
 * Applies the screen-saver settings stored in the registry to the session, then makes the SysTool
 * page from the shell's context.
 */
#include "systools/SysToolWindows.h"

#include "platform/Platform.h"
#include "systools/ScreenSaverSettings.h"
#include "systools/SysToolPage.h"

QWidget* makeSysToolPage(const WindowContext& context)
{
    ScreenSaverSettings(*context.platform.registry, *context.platform.session).applyStored();
    return new SysToolPage(context.programDir, context.platform, context.parent);
}
