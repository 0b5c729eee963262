#include "messages/MessageSets.h"

// Korean console messages. Not translated yet: every key keeps its English text.
void fill_console_messages_ko_KR(MessageMap& /*messages*/) {}
