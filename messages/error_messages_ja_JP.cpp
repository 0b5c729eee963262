#include "messages/MessageSets.h"

// Japanese error messages. Not translated yet: every key keeps its English text.
void fill_error_messages_ja_JP(MessageMap& /*messages*/) {}
