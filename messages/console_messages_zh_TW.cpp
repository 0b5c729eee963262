#include "messages/MessageSets.h"

// Traditional Chinese console messages. Not translated yet: every key keeps its English text.
void fill_console_messages_zh_TW(MessageMap& /*messages*/) {}
