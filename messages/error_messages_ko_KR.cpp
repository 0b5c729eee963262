#include "messages/MessageSets.h"

// Korean error messages. Not translated yet: every key keeps its English text.
void fill_error_messages_ko_KR(MessageMap& /*messages*/) {}
