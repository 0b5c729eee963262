#pragma once

#include <string>

#include "web_ui/PageValues.h"

class TiXmlElement;

/// What a page adds to the installer's error of a failed reading of the
/// catalogue (an error answer with "catalogue_retry_in", the seconds until
/// the next reading, and "catalogue_failure", why the last one failed): the
/// time of the next try, counting down, after which the page loads itself
/// again, and a button that tries at once (a post of the clearing page,
/// which starts the wizard anew and reads the catalogue).
///
/// The page server keeps the failure (PageServerState::catalogue_failure)
/// while a page shows it, so that the page that asks the browser to wait
/// during the next reading says why it is read again; a page shown without
/// an error forgets it.
void add_catalogue_retry(PageValues& values, const TiXmlElement* answer, bool failed);

/// The paragraph of the page that asks the browser to wait: while a reading
/// of the catalogue is tried again, why the last one failed; else empty.
std::string catalogue_retrying_note();
