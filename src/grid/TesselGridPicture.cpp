// The map grid's pictures: the picture model of the map as it is, with the
// loops and formula of the last analysis, and the file it is written to.
#include "grid/TesselGrid.h"
#include "picture/MapPicture.h"

namespace tessel {

MapPicture TTesselGrid::Picture(bool withCover) const
{
    std::optional<PictureCover> cover;
    // Every analysis leaves its chain of group lists; one of another map has nothing true to draw on this one.
    const bool analysed = m_analysis.groups.listCount() > 0;
    if (withCover && analysed && m_analysis.shape == m_shape && !ResultsOutOfDate()) {
        const TGlueMethod method = m_analysis.targetKind == kKindZero ? gmKNF : gmDNF;
        cover = PictureCover { m_analysis.results, m_resultTexts, method, Notation };
    }
    return mapPicture(Snapshot(), cover, Look);
}

Status TTesselGrid::SavePicture(const std::string& fileName, bool withCover, const PngEncoder& png)
{
    const Status written = writePictureFile(fileName, Picture(withCover), png);
    if (!written)
        ShowMessage(MessageKind::Error, written.error());
    return written;
}

} // namespace tessel
