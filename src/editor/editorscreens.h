#pragma once

#include "editor/editorservices.h"

#include <QObject>

class CDialoogOverzicht;
class CWndPresentatie;
class QWidget;

/**
 * The two screens the editor shows the project on: the presentation window and its small
 * preview. The editor decides when each shows; this owns the windows, made when first needed,
 * and tells which one is on the screen.
 */
class EditorScreens : public QObject
{
    Q_OBJECT

public:
    // presentation: the window an editor opened over the presentation works with; otherwise
    // the presentation window is made when it is first shown. windowParent owns the windows.
    EditorScreens(const EditorServices &services, CWndPresentatie *presentation,
                  QWidget *windowParent);

    CWndPresentatie *presentation() const { return m_presentation; }
    CDialoogOverzicht *preview() const { return m_preview; }
    bool presentationVisible() const;
    bool previewVisible() const;

    // Placed on its monitor again each time: the monitor may have changed since it last showed.
    void showPresentation();
    void showPreview();
    void hideBoth();
    // Moves the shown presentation to the monitor the project names now.
    void movePresentationToMonitor();
    void repaintVisible();
    // File names resolve differently now, the background's too.
    void forgetPreviewBackground();
    // A preview not shown at closing, or never opened, starts in the default place next time.
    void storePreviewPlacement();

signals:
    // The user closed the screen that showed.
    void screenClosed();
    // The presentation's selection moved to this row.
    void selectionMoved(int row);
    void nestedEditorRequested();

private:
    void ensurePresentationWindow();
    void ensurePreviewWindow();

    EditorServices m_services;
    QWidget *m_windowParent;
    CWndPresentatie *m_presentation;
    CDialoogOverzicht *m_preview = nullptr;
};
