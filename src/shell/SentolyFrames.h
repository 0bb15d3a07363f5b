#pragma once
// The child frames of the application.
#include "platform/FrameEnfant.h"

// Data window: shown maximised whenever it is activated or shown.
class CSentolyFrameChild : public CFrameEnfant
{
    Q_OBJECT
  public:
    CSentolyFrameChild();
    void ActivateFrame(int nCmdShow = -1) override;
    void Montre() override;
    void OnActivation() override;
};

// Statistics window: 230 x 400 pixels when created.
class CSentolyFrameStats : public CFrameEnfant
{
    Q_OBJECT
  public:
    QSize TailleInitiale() const override { return QSize(230, 400); }
};
