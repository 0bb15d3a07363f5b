#pragma once
// The application object of Sentoly: start-up, the four document templates
// on the one raid document, New, About, Help and printer setup.
#include "platform/Application.h"

#include <QStringList>

#include <memory>

class CRecuperation;

class CModeleDocument;

class CSentolyApp : public CApplication
{
    Q_OBJECT
  public:
    // tabArguments: the command-line arguments after the program name.
    explicit CSentolyApp(QStringList tabArguments = {});
    ~CSentolyApp() override;

    bool InitInstance() override;

    void OnFileNew() override;
    void OnAppAbout();
    void OnAide();
    void OnFilePrintSetup();

    CModeleDocument* m_pTemplateDonnees = nullptr;
    CModeleDocument* m_pTemplateAltigraph = nullptr;
    CModeleDocument* m_pTemplateRaid = nullptr;
    CModeleDocument* m_pTemplateStats = nullptr;
    CModeleDocument* m_pTemplateCarte = nullptr;

    CRecuperation* GetRecuperation() const { return m_pRecuperation.get(); }

  private:
    QStringList m_tabArguments;
    std::unique_ptr<CRecuperation> m_pRecuperation;
};
