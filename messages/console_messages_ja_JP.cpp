#include "messages/MessageSets.h"

// Japanese console messages. Not translated yet: every key keeps its English text.
void fill_console_messages_ja_JP(MessageMap& /*messages*/) {}
