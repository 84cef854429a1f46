#include "presentation/presentationfonts.h"

#include "presentation/layoutpass.h"
#include "project/vorlentdataset.h"

namespace {

QFont screenFont(const QString &face, int pixelSize)
{
    QFont font(face);
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace

bool PresentationFonts::update(const VorlentDataset &project, int contentHeight, int dpi,
                               bool hiRes)
{
    const bool needed = project.Font != m_faceInUse || project.LayoutStale != 0 ||
                        contentHeight != m_contentHeight || dpi != m_dpi;
    if (!needed)
        return false;

    const FontPixelSizes sizes = FontPixelSizesFor(contentHeight, dpi, project.FontXL != 0, hiRes);
    m_title = screenFont(project.Font, sizes.title);
    m_title.setWeight(project.TitelVet != 0 ? QFont::ExtraBold : QFont::Normal);
    m_title.setItalic(project.TitelCursief != 0);
    m_title.setUnderline(project.TitelOnderlijnen != 0);
    m_title.setStrikeOut(project.TitelDoorhalen != 0);
    m_row = screenFont(project.Font, sizes.row);
    m_status = screenFont(project.Font, sizes.status);

    m_faceInUse = project.Font;
    m_contentHeight = contentHeight;
    m_dpi = dpi;
    return true;
}
