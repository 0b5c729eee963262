#include "messages/MessageSets.h"

// European Portuguese console messages. Not translated yet: every key keeps its English text.
void fill_console_messages_pt_PT(MessageMap& /*messages*/) {}
