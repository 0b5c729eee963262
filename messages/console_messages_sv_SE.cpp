#include "messages/MessageSets.h"

// Swedish console messages. Not translated yet: every key keeps its English text.
void fill_console_messages_sv_SE(MessageMap& /*messages*/) {}
