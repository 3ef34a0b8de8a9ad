// TTesselGrid::SaveToHTMLFile: the map's page written to a file, whole or not at all.
#include "grid/TesselGrid.h"
#include "storage/AtomicFile.h"
#include "storage/HtmlExport.h"

namespace tessel {

Status TTesselGrid::SaveToHTMLFile(const std::string& fileName)
{
    const Status written = writeFileAtomically(fileName, std::string(kUtf8ByteOrderMark) + htmlPageText(Snapshot()));
    if (!written)
        ShowMessage(MessageKind::Error, written.error(), MessageButtons::Ok);
    return written;
}

} // namespace tessel
