#pragma once
// The descriptions of the eleven master-data tables, one per editor: clients,
// contractors, device types, counter-poles, measuring methods, position
// schemes, places, QA numbers and the TPD, ZTV T and ZTV Asphalt regulations.

#include "core/masterdata/WertelistenTabelle.h"

namespace Wertelisten {

WertelistenTabelle Auftraggeber();
WertelistenTabelle Auftragnehmer();
WertelistenTabelle Geraetetyp();
WertelistenTabelle Gegenpol();
WertelistenTabelle Messmethode();
WertelistenTabelle LageZurAchse();
WertelistenTabelle Ort();
WertelistenTabelle QSNr();
WertelistenTabelle TPD();
WertelistenTabelle ZTVT();
WertelistenTabelle ZTVA();

// True for the exact name of a built-in measuring method.
bool IstEingebauteMessmethode(const QString& name);

} // namespace Wertelisten
