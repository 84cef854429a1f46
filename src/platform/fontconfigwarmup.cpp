/*
 * Runs FcInit on a thread from construction on and waits for it at destruction.
 */
#include "platform/fontconfigwarmup.h"

#include <fontconfig/fontconfig.h>

FontConfigWarmUp::FontConfigWarmUp()
    : m_thread([] { FcInit(); })
{
}

FontConfigWarmUp::~FontConfigWarmUp()
{
    // Destroying a std::thread that is still joinable would end the program.
    m_thread.join();
}
