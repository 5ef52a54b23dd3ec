"""The one failure every stage reports: a file, a line and a reason."""


class ToolError(Exception):
	def __init__(self, path, line, reason):
		super().__init__(reason)
		self.path = path
		self.line = line
		self.reason = reason
