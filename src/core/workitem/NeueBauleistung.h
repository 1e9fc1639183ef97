#pragma once
// A new work item of a project before the user has typed anything: what it
// takes from its project and from the defaults.

#include "core/model/CBauleistung.h"

class CBaumassnahme;
class CDb;

// Client, contractor, cost centre and item numbers from the project;
// regulations, device, method, Baulos, options, special evaluation and
// compensation switch from the defaults, with the ZTVT its ZTV Asphalt row
// forces (as the settings dialog shows it); the blank QA number and the
// default place of evaluation. Not yet stored.
CBauleistung NeueBauleistung(CDb& db, const CBaumassnahme& projekt);
