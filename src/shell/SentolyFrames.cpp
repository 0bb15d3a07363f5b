/*
 * Keeps the data window maximised: the requested show state is ignored, and OnActivation acts only
 * on a visible window not yet maximised.
 */
#include "SentolyFrames.h"

#include "Icones.h"

CSentolyFrameChild::CSentolyFrameChild()
{
    setWindowIcon(IconeDocument());
}

void CSentolyFrameChild::ActivateFrame(int)
{
    showMaximized();
    BringWindowToTop();
}

void CSentolyFrameChild::Montre()
{
    showMaximized();
}

void CSentolyFrameChild::OnActivation()
{
    if (isVisible() && !isMaximized())
        showMaximized();
}
