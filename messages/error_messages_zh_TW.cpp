#include "messages/MessageSets.h"

// Traditional Chinese error messages. Not translated yet: every key keeps its English text.
void fill_error_messages_zh_TW(MessageMap& /*messages*/) {}
