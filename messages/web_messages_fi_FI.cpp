#include "messages/MessageSets.h"

// Finnish web messages. Not translated yet: every key keeps its English text.
void fill_web_messages_fi_FI(MessageMap& /*messages*/) {}
