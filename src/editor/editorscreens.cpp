/*
 * Makes the presentation window and the preview when they are first shown, and from then on shows,
 * hides and repaints those same windows. Every use allows for a window that does not exist yet,
 * either by making it first or by doing nothing. The windows' own signals are passed on as signals
 * of this object.
 */
#include "editor/editorscreens.h"

#include "playback/appstate.h"
#include "presentation/cdialoogoverzicht.h"
#include "presentation/cwndpresentatie.h"
#include "project/machinesettings.h"

// A presentation window given here is used as it is; with null, showPresentation makes one.
EditorScreens::EditorScreens(const EditorServices &services, CWndPresentatie *presentation,
                             QWidget *windowParent)
    : QObject(windowParent), m_services(services), m_windowParent(windowParent),
      m_presentation(presentation)
{
}

bool EditorScreens::presentationVisible() const
{
    // The qualified call asks for Qt's own visibility, whatever CWndPresentatie declares under
    // that name.
    return m_presentation && m_presentation->QWidget::isVisible();
}

bool EditorScreens::previewVisible() const
{
    return m_preview && m_preview->isVisible();
}

void EditorScreens::showPresentation()
{
    ensurePresentationWindow();
    m_presentation->PlaceOnMonitor();
}

void EditorScreens::showPreview()
{
    ensurePreviewWindow();
    m_preview->open();
}

void EditorScreens::hideBoth()
{
    if (m_preview)
        m_preview->hide();
    if (m_presentation)
        m_presentation->hide();
}

void EditorScreens::movePresentationToMonitor()
{
    // Without this test a change of monitor would bring up a hidden presentation, as
    // showPresentation relies on the same PlaceOnMonitor call.
    if (!presentationVisible())
        return;
    m_presentation->hide();
    m_presentation->PlaceOnMonitor();
}

void EditorScreens::repaintVisible()
{
    if (previewVisible())
        m_preview->update();
    if (presentationVisible())
        m_presentation->update();
}

void EditorScreens::forgetPreviewBackground()
{
    if (m_preview)
        m_preview->forgetBackground();
}

void EditorScreens::storePreviewPlacement()
{
    // With no preview made yet, an empty placement is passed to the settings.
    const QByteArray placement = m_preview ? m_preview->placementToStore() : QByteArray();
    m_services.settings.setWindowGeometry(MachineSettings::Placement::Preview, placement);
}

void EditorScreens::ensurePresentationWindow()
{
    // Returning early also keeps the connections below single; a second set would deliver each
    // signal twice.
    if (m_presentation)
        return;
    m_presentation = new CWndPresentatie(m_services.state.current, m_services.playback,
                                         &m_services.messages, m_windowParent);
    connect(m_presentation, &CWndPresentatie::presentationClosed, this,
            &EditorScreens::screenClosed);
    connect(m_presentation, &CWndPresentatie::selectionMoved, this, &EditorScreens::selectionMoved);
    connect(m_presentation, &CWndPresentatie::nestedEditorRequested, this,
            &EditorScreens::nestedEditorRequested);
}

void EditorScreens::ensurePreviewWindow()
{
    if (m_preview)
        return;
    // Read before the window is made, because its constructor takes the placement;
    // storePreviewPlacement writes under the same key.
    const QByteArray placement = m_services.settings.windowGeometry(
        MachineSettings::Placement::Preview, m_services.state.current.BestandVersie);
    m_preview = new CDialoogOverzicht(m_services.state.current, m_services.playback, placement,
                                      &m_services.messages, m_windowParent);
    // Closing either window ends in the same screenClosed signal.
    connect(m_preview, &CDialoogOverzicht::previewClosed, this, &EditorScreens::screenClosed);
}
